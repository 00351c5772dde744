#ifndef _ModelPrs_BackgroundStyle_HeaderFile
#define _ModelPrs_BackgroundStyle_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_Color.hxx>

namespace movri {

namespace internal {
class ModelPrs_BackgroundStyleImpl;
}

//! Background colours of a view: a vertical gradient from the top colour to the
//! bottom colour, or one colour when both are equal (see IsGradient).
//! Copies share the colours; a view port keeps its own copy of a style it is given.
//! Constructors and setters throw Base_Exception for a channel that is not finite.
class MOVRIVIEW_EXPORT ModelPrs_BackgroundStyle : public Base_PublicObject
{
public:
    //! Both colours set to theColor (opaque black by default).
    explicit ModelPrs_BackgroundStyle (const ModelData_Color& theColor = ModelData_Color (0.f, 0.f, 0.f, 1.f));
    ModelPrs_BackgroundStyle (const ModelData_Color& theTopColor, const ModelData_Color& theBottomColor);

    const ModelData_Color& TopColor() const;
    const ModelData_Color& BottomColor() const;
    void SetTopColor (const ModelData_Color& theColor);
    void SetBottomColor (const ModelData_Color& theColor);
    //! Sets both colours.
    void SetColor (const ModelData_Color& theColor);

    //! True when any channel of the two colours differs by more than 0.0001.
    bool IsGradient() const;

private:
    //! The colours; a nullified handle gets opaque black again first.
    internal::ModelPrs_BackgroundStyleImpl& changeImpl();
};

}

#endif
