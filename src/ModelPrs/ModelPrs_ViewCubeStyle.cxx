/*
 * Gives a view cube style its colour getters and setters over a shared-handle impl. Reading goes
 * through ReadImpl, which falls back to one static default when the style is null, and writing
 * goes through changeImpl, which creates an impl first if needed. Reading a null style therefore
 * leaves it null, while setting a colour makes it a real style with defaults for the others.
 */
#include <movri/ModelPrs_ViewCubeStyle.hxx>

#include "ModelPrs_ViewCubeStyleImpl.hxx"

namespace movri {

using internal::ModelPrs_ViewCubeStyleImpl;

ModelPrs_ViewCubeStyle::ModelPrs_ViewCubeStyle()
    : Base_PublicObject (new ModelPrs_ViewCubeStyleImpl())
{
}

namespace {

//! The colours a nullified style reads as: those of a new style.
const ModelPrs_ViewCubeStyleImpl& DefaultStyle()
{
    // Built on the first call and const, so it serves every null style without being altered by a
    // setter.
    static const ModelPrs_ViewCubeStyleImpl THE_DEFAULT;
    return THE_DEFAULT;
}

const ModelPrs_ViewCubeStyleImpl& ReadImpl (const ModelPrs_ViewCubeStyle& theStyle)
{
    const ModelPrs_ViewCubeStyleImpl* anImpl = theStyle.Impl<ModelPrs_ViewCubeStyleImpl>();
    return anImpl != nullptr ? *anImpl : DefaultStyle();
}

}

// For writers only; a getter calling this would turn a null style into a non-null one.
ModelPrs_ViewCubeStyleImpl& ModelPrs_ViewCubeStyle::changeImpl()
{
    if (IsNull()) {
        SetImpl (new ModelPrs_ViewCubeStyleImpl());
    }
    return *Impl<ModelPrs_ViewCubeStyleImpl>();
}

// Generates a getter and a setter for one colour. The getter returns a reference into the impl or
// the static default, not a copy. The setter checks the colour before changeImpl, so a colour
// rejected by an exception leaves the style as it was.
#define MOVRI_STYLE_ACCESSORS(theName, theField)                                          \
    const ModelData_Color& ModelPrs_ViewCubeStyle::theName() const                         \
    {                                                                                      \
        return ReadImpl (*this).theField;                                                  \
    }                                                                                      \
    void ModelPrs_ViewCubeStyle::Set##theName (const ModelData_Color& theColor)            \
    {                                                                                      \
        theColor.CheckFinite ("ModelPrs_ViewCubeStyle::Set" #theName);                     \
        changeImpl().theField = theColor;                                                  \
    }

// This line, for example, defines NormalColor() and SetNormalColor(), both working on
// myNormalColor.
MOVRI_STYLE_ACCESSORS (NormalColor, myNormalColor)
MOVRI_STYLE_ACCESSORS (HoveredColor, myHoveredColor)
MOVRI_STYLE_ACCESSORS (PressedColor, myPressedColor)
MOVRI_STYLE_ACCESSORS (TextColor, myTextColor)
MOVRI_STYLE_ACCESSORS (TrihedronTextColor, myTrihedronTextColor)

#undef MOVRI_STYLE_ACCESSORS

ModelPrs_ViewCubeStyle ModelPrs_ViewCubeStyle::Copy() const
{
    // Starts from a fresh impl and assigns the colours into it, so later changes to the copy do
    // not reach this style. Copying a null style gives a non-null one with the default colours.
    ModelPrs_ViewCubeStyle aCopy;
    *aCopy.Impl<ModelPrs_ViewCubeStyleImpl>() = ReadImpl (*this);
    return aCopy;
}

}
