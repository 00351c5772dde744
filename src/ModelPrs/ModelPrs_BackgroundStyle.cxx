/*
 * Keeps the two colours of a view background and tells whether they form a gradient. The colours
 * live in an implementation object that a null style lacks: the getters then answer a
 * default-constructed colour, while the setters go through changeImpl(), which creates the object
 * first. Colours passed in by a caller go through CheckFinite before they are stored.
 */
#include <movri/ModelPrs_BackgroundStyle.hxx>

#include "ModelPrs_BackgroundStyleImpl.hxx"

#include <cmath>

namespace movri {

using internal::ModelPrs_BackgroundStyleImpl;

namespace {

// Largest difference per colour component that still counts as equal.
const double THE_GRADIENT_TOLERANCE = 0.0001;

ModelPrs_BackgroundStyleImpl& ImplOf (const ModelPrs_BackgroundStyle& theStyle)
{
    return *theStyle.Impl<ModelPrs_BackgroundStyleImpl>();
}

}

ModelPrs_BackgroundStyle::ModelPrs_BackgroundStyle (const ModelData_Color& theColor)
{
    theColor.CheckFinite ("ModelPrs_BackgroundStyle");
    SetImpl (new ModelPrs_BackgroundStyleImpl (theColor, theColor));
}

ModelPrs_BackgroundStyle::ModelPrs_BackgroundStyle (const ModelData_Color& theTopColor, const ModelData_Color& theBottomColor)
{
    theTopColor.CheckFinite ("ModelPrs_BackgroundStyle");
    theBottomColor.CheckFinite ("ModelPrs_BackgroundStyle");
    SetImpl (new ModelPrs_BackgroundStyleImpl (theTopColor, theBottomColor));
}

ModelPrs_BackgroundStyleImpl& ModelPrs_BackgroundStyle::changeImpl()
{
    // A null style starts with two default colours, so setting just one of them leaves the other
    // at its default.
    if (IsNull()) {
        SetImpl (new ModelPrs_BackgroundStyleImpl (ModelData_Color(), ModelData_Color()));
    }
    return ImplOf (*this);
}

const ModelData_Color& ModelPrs_BackgroundStyle::TopColor() const
{
    // Static because the method returns a reference, which must outlive the call.
    static const ModelData_Color THE_BLACK;
    return IsNull() ? THE_BLACK : ImplOf (*this).myTopColor;
}

const ModelData_Color& ModelPrs_BackgroundStyle::BottomColor() const
{
    static const ModelData_Color THE_BLACK;
    return IsNull() ? THE_BLACK : ImplOf (*this).myBottomColor;
}

void ModelPrs_BackgroundStyle::SetTopColor (const ModelData_Color& theColor)
{
    // The check comes before changeImpl(), so if it throws, the style keeps its old state, null
    // included.
    theColor.CheckFinite ("ModelPrs_BackgroundStyle::SetTopColor");
    changeImpl().myTopColor = theColor;
}

void ModelPrs_BackgroundStyle::SetBottomColor (const ModelData_Color& theColor)
{
    theColor.CheckFinite ("ModelPrs_BackgroundStyle::SetBottomColor");
    changeImpl().myBottomColor = theColor;
}

void ModelPrs_BackgroundStyle::SetColor (const ModelData_Color& theColor)
{
    theColor.CheckFinite ("ModelPrs_BackgroundStyle::SetColor");
    ModelPrs_BackgroundStyleImpl& anImpl = changeImpl();
    anImpl.myTopColor    = theColor;
    anImpl.myBottomColor = theColor;
}

bool ModelPrs_BackgroundStyle::IsGradient() const
{
    const ModelData_Color& aTop    = TopColor();
    const ModelData_Color& aBottom = BottomColor();
    const float* aT = aTop.Data();
    const float* aB = aBottom.Data();
    // One differing component out of four is enough. Values 0.5 and 0.50005 count as equal, 0.5
    // and 0.501 make a gradient; a null style compares two defaults and gives false.
    for (int i = 0; i < 4; ++i) {
        if (std::fabs (aT[i] - aB[i]) > THE_GRADIENT_TOLERANCE) {
            return true;
        }
    }
    return false;
}

}
