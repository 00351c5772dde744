#include <movri/ModelPrs_ViewCubeStyle.hxx>

#include "ModelPrs_ViewCubeStyleImpl.hxx"

namespace movri {

using internal::ModelPrs_ViewCubeStyleImpl;

ModelPrs_ViewCubeStyle::ModelPrs_ViewCubeStyle()
    : Base_PublicObject (new ModelPrs_ViewCubeStyleImpl())
{
}

#define MOVRI_STYLE_ACCESSORS(theName, theField)                                          \
    const ModelData_Color& ModelPrs_ViewCubeStyle::theName() const                         \
    {                                                                                      \
        return Impl<ModelPrs_ViewCubeStyleImpl>()->theField;                               \
    }                                                                                      \
    void ModelPrs_ViewCubeStyle::Set##theName (const ModelData_Color& theColor)            \
    {                                                                                      \
        Impl<ModelPrs_ViewCubeStyleImpl>()->theField = theColor;                           \
    }

MOVRI_STYLE_ACCESSORS (NormalColor, myNormalColor)
MOVRI_STYLE_ACCESSORS (HoveredColor, myHoveredColor)
MOVRI_STYLE_ACCESSORS (PressedColor, myPressedColor)
MOVRI_STYLE_ACCESSORS (TextColor, myTextColor)
MOVRI_STYLE_ACCESSORS (TrihedronTextColor, myTrihedronTextColor)

#undef MOVRI_STYLE_ACCESSORS

ModelPrs_ViewCubeStyle ModelPrs_ViewCubeStyle::Copy() const
{
    ModelPrs_ViewCubeStyle aCopy;
    *aCopy.Impl<ModelPrs_ViewCubeStyleImpl>() = *Impl<ModelPrs_ViewCubeStyleImpl>();
    return aCopy;
}

}
