#ifndef _ModelPrs_ViewCubeStyle_HeaderFile
#define _ModelPrs_ViewCubeStyle_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_Color.hxx>

namespace movri {

namespace internal {
class ModelPrs_ViewCubeStyleImpl;
}

//! Colours of a view port's navigation cube. Copies share one style object;
//! a view port copies the style when it is set, so later changes made through
//! the caller's handle reach the view only when the style is set again.
//! The default style: normal (240, 240, 240), hovered (168, 200, 226),
//! pressed (108, 162, 206), text and trihedron text (17, 17, 17), each / 255,
//! alpha 0. A nullified handle reads as the default style. Setters throw
//! Base_Exception for a channel that is not finite. Not thread-safe;
//! use from the host's thread.
class MOVRIVIEW_EXPORT ModelPrs_ViewCubeStyle : public Base_PublicObject
{
public:
    //! A new style with the default colours.
    ModelPrs_ViewCubeStyle();

    const ModelData_Color& NormalColor() const;
    void SetNormalColor (const ModelData_Color& theColor);
    const ModelData_Color& HoveredColor() const;
    void SetHoveredColor (const ModelData_Color& theColor);
    const ModelData_Color& PressedColor() const;
    void SetPressedColor (const ModelData_Color& theColor);
    const ModelData_Color& TextColor() const;
    void SetTextColor (const ModelData_Color& theColor);
    const ModelData_Color& TrihedronTextColor() const;
    void SetTrihedronTextColor (const ModelData_Color& theColor);

    //! A new style object with the same colours.
    ModelPrs_ViewCubeStyle Copy() const;

private:
    //! The colours; a nullified handle gets a new default style first.
    internal::ModelPrs_ViewCubeStyleImpl& changeImpl();
};

}

#endif
