/*
 * Implements text settings as a handle with validated setters. Getters on a null object read one
 * shared set of defaults, and setters create the implementation when it is absent. Size and
 * rotation reject bad numbers by throwing, while an unknown justification is replaced.
 */
#include <movri/core/ModelData_TextProperties.hxx>

#include "ModelData_TextPropertiesImpl.hxx"

#include <movri/core/Base_Exception.hxx>

#include <cmath>

namespace movri {

namespace {

const ModelData_TextPropertiesImpl& Defaults()
{
    // Built from the member initialisers of the implementation, so null and freshly constructed
    // objects report the same values.
    static const ModelData_TextPropertiesImpl aDefaults;
    return aDefaults;
}

}

ModelData_TextProperties::ModelData_TextProperties() : Base_PublicObject (new ModelData_TextPropertiesImpl()) {}

ModelData_TextProperties::ModelData_TextProperties (float theFontSize, JustificationType theJustification,
                                                    float theRotation)
    : ModelData_TextProperties()
{
    // Going through the setters applies their checks. Since the delegated constructor has
    // finished, a throw here still runs the destructor.
    SetFontSize (theFontSize);
    SetJustification (theJustification);
    SetRotation (theRotation);
}

float ModelData_TextProperties::FontSize() const noexcept
{
    const ModelData_TextPropertiesImpl* anImpl = Impl<ModelData_TextPropertiesImpl>();
    return (anImpl ? *anImpl : Defaults()).myFontSize;
}

ModelData_TextProperties::JustificationType ModelData_TextProperties::Justification() const noexcept
{
    const ModelData_TextPropertiesImpl* anImpl = Impl<ModelData_TextPropertiesImpl>();
    return (anImpl ? *anImpl : Defaults()).myJustification;
}

float ModelData_TextProperties::Rotation() const noexcept
{
    const ModelData_TextPropertiesImpl* anImpl = Impl<ModelData_TextPropertiesImpl>();
    return (anImpl ? *anImpl : Defaults()).myRotation;
}

void ModelData_TextProperties::SetFontSize (float theSize)
{
    // The negated comparison also catches NaN, for which theSize > 0 is false; isfinite then
    // rejects positive infinity. Checking before SetImpl leaves a null object null on failure.
    if (!(theSize > 0.f) || !std::isfinite (theSize)) {
        throw Base_Exception ("ModelData_TextProperties: the font size must be positive and finite");
    }
    if (IsNull()) {
        SetImpl (new ModelData_TextPropertiesImpl());
    }
    Impl<ModelData_TextPropertiesImpl>()->myFontSize = theSize;
}

void ModelData_TextProperties::SetJustification (JustificationType theJustification)
{
    if (IsNull()) {
        SetImpl (new ModelData_TextPropertiesImpl());
    }
    // Out-of-range values act as TopLeft, as documented.
    const int aValue = static_cast<int> (theJustification);
    Impl<ModelData_TextPropertiesImpl>()->myJustification =
        (aValue >= TopLeft && aValue <= BottomRight) ? theJustification : TopLeft;
}

void ModelData_TextProperties::SetRotation (float theDegrees)
{
    // Only NaN and infinities are refused. The angle is not normalised, so 450 and -90 are stored
    // as given.
    if (!std::isfinite (theDegrees)) {
        throw Base_Exception ("ModelData_TextProperties: the rotation must be finite");
    }
    if (IsNull()) {
        SetImpl (new ModelData_TextPropertiesImpl());
    }
    Impl<ModelData_TextPropertiesImpl>()->myRotation = theDegrees;
}

}
