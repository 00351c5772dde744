/*
 * Converts colours between ModelData_Color and four-float vectors, limiting components to the
 * range 0 to 1 on the way to a vector.
 */
#ifndef _X3DColorUtils_HeaderFile
#define _X3DColorUtils_HeaderFile

// Conversions shared by the X3D node sources (not installed).

#include <movri/core/ModelData_Color.hxx>

#include <NCollection_Vec4.hxx>

#include <cmath>

namespace movri {
namespace x3d_detail {

inline float Clamp01 (float theValue)
{
    if (!(theValue > 0.0f)) { return 0.0f; } // NaN included
    return theValue > 1.0f ? 1.0f : theValue;
}

// Alpha is clamped like the colour channels: 1.2 becomes 1 and -0.1 becomes 0.
inline NCollection_Vec4<float> ToVec (const ModelData_Color& theColor)
{
    return NCollection_Vec4<float> (Clamp01 (theColor.R()), Clamp01 (theColor.G()),
                                    Clamp01 (theColor.B()), Clamp01 (theColor.A()));
}

// Components pass unchanged here, without clamping.
inline ModelData_Color ToColor (const NCollection_Vec4<float>& theVec)
{
    return ModelData_Color (theVec.r(), theVec.g(), theVec.b(), theVec.a());
}

}
}

#endif
