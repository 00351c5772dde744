#ifndef _ModelData_TextureParameters_HeaderFile
#define _ModelData_TextureParameters_HeaderFile

#include <movri/core/Base_Macro.hxx>

namespace movri {

//! How a texture is placed, wrapped, filtered and blended.
//! Wrap mode: 0 clamp, 1 repeat. Filters: 0 nearest, 1 linear, 2..5 the mipmap
//! filters (4 linear-mipmap-nearest, 5 linear-mipmap-linear). Blend mode: 0 replace,
//! 1 modulate, 2 modulate with alpha, 3 decal. Rotation in degrees.
struct MOVRICORE_EXPORT ModelData_TextureParameters
{
    float ScaleU = 1.f;
    float ScaleV = 1.f;
    float TranslationU = 0.f;
    float TranslationV = 0.f;
    float Rotation = 0.f;
    int   WrapModeU = 1;
    int   WrapModeV = 1;
    int   MagnificationFilter = 1;
    int   MinificationFilter = 1;
    int   BlendMode = 1;

    bool operator== (const ModelData_TextureParameters& theOther) const noexcept
    {
        return ScaleU == theOther.ScaleU && ScaleV == theOther.ScaleV
            && TranslationU == theOther.TranslationU && TranslationV == theOther.TranslationV
            && Rotation == theOther.Rotation && WrapModeU == theOther.WrapModeU && WrapModeV == theOther.WrapModeV
            && MagnificationFilter == theOther.MagnificationFilter
            && MinificationFilter == theOther.MinificationFilter && BlendMode == theOther.BlendMode;
    }
    bool operator!= (const ModelData_TextureParameters& theOther) const noexcept { return !(*this == theOther); }
};

}

#endif
