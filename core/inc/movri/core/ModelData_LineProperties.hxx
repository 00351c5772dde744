#ifndef _ModelData_LineProperties_HeaderFile
#define _ModelData_LineProperties_HeaderFile

#include <movri/core/Base_Macro.hxx>

#include <cstddef>

namespace movri {

//! Line style: an integer line-type code (1 is solid) and a width in pixels.
//! Default: type 1, width 1.
class MOVRICORE_EXPORT ModelData_LineProperties
{
public:
    ModelData_LineProperties() noexcept : myType (1), myWidth (1.f) {}
    ModelData_LineProperties (int theType, float theWidth) noexcept : myType (theType), myWidth (theWidth) {}

    int   LineType() const noexcept { return myType; }
    float Width()    const noexcept { return myWidth; }
    void SetLineType (int theType) noexcept { myType = theType; }
    //! Not clamped on input: callers clamp before handing a width to OCCT.
    void SetWidth (float theWidth) noexcept { myWidth = theWidth; }

    bool operator== (const ModelData_LineProperties& theOther) const noexcept
    { return myType == theOther.myType && myWidth == theOther.myWidth; }
    bool operator!= (const ModelData_LineProperties& theOther) const noexcept { return !(*this == theOther); }

private:
    int   myType;
    float myWidth;
};

}

#endif
