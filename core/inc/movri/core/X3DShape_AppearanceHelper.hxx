#ifndef _X3DShape_AppearanceHelper_HeaderFile
#define _X3DShape_AppearanceHelper_HeaderFile

#include <movri/core/X3DShape_Appearance.hxx>

namespace movri {

class ModelData_Appearance;

//! Conversions between core appearances and X3D appearance nodes. Colours,
//! the material and the line properties are carried over; texture sets are
//! not converted.
class MOVRICORE_EXPORT X3DShape_AppearanceHelper
{
public:
    //! A new X3D appearance from a core one; null for a null appearance.
    //! A core material becomes an X3DShape_Material (diffuse, ambient
    //! intensity from the ambient/diffuse ratio, specular, emissive, shininess
    //! / 128, transparency 1 - diffuse alpha); without material a generic
    //! colour becomes the diffuse colour. With theForUnlitGeometry (line and
    //! point sets, drawn with the emissive colour), a generic colour is also
    //! the emissive colour. Line properties become LineProperties (line-type
    //! code, width as the scale factor).
    static opencascade::handle<X3DShape_Appearance> Convert (const ModelData_Appearance& theAppearance,
                                                             bool theForUnlitGeometry = false);

    //! A new core appearance from an X3D one; null for a null node. An
    //! X3DShape_Material (or the front of a TwoSidedMaterial) becomes a core
    //! material and generic colour (its diffuse colour, alpha 1 - transparency);
    //! applied LineProperties become core line properties.
    static ModelData_Appearance Convert (const opencascade::handle<X3DShape_Appearance>& theAppearance);
};

}

#endif
