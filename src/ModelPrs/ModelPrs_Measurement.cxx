/*
 * Implements the public measurement handle over a shared implementation object. Getters accept a
 * null handle and answer with neutral values, while setters first go through Checked and then
 * validate the argument before storing it, so a rejected value leaves the measurement as it was.
 * Equality looks through the handles at type, value and measured shapes; display size and fly-out
 * play no part in it.
 */
#include <movri/ModelPrs_Measurement.hxx>

#include <movri/helpers/ModelPrs_CheckedImpl.hxx>

#include <movri/ModelPrs_MeasurementImpl.hxx>

#include <movri/core/Base_Exception.hxx>

#include <cmath>
#include <string>

namespace movri {

using internal::ModelPrs_MeasurementImpl;

namespace {
ModelPrs_MeasurementImpl& Checked (const ModelPrs_Measurement& theMeasurement, const char* theWhere)
{
    return internal::ModelPrs_CheckedImpl<ModelPrs_MeasurementImpl> (theMeasurement, "ModelPrs_Measurement", theWhere, "null measurement");
}
}

ModelPrs_Measurement::ModelPrs_Measurement (ModelPrs_MeasurementImpl* theImpl) noexcept
    : Base_PublicObject (theImpl)
{}

ModelPrs_MeasurementImpl* ModelPrs_Measurement::Impl() const noexcept
{
    return Base_PublicObject::Impl<ModelPrs_MeasurementImpl>();
}

ModelPrs_MeasurementType ModelPrs_Measurement::Type() const
{
    return IsNull() ? ModelPrs_MT_Undefined : Impl()->Type();
}

double ModelPrs_Measurement::Value() const
{
    return IsNull() ? 0.0 : Impl()->Value();
}

Base_LengthUnit ModelPrs_Measurement::LengthUnit() const
{
    // The null answer is the enumerator value 0, the same one a new implementation starts with.
    return IsNull() ? static_cast<Base_LengthUnit> (0) : Impl()->LengthUnit();
}

void ModelPrs_Measurement::SetLengthUnit (Base_LengthUnit theUnit)
{
    ModelPrs_MeasurementImpl& anImpl = Checked (*this, "SetLengthUnit");
    // An enum argument can carry any cast integer, so both ends are tested. This relies on the
    // enumerators running without gaps from millimeters to miles.
    if (theUnit < Base_LU_Millimeters || theUnit > Base_LU_Miles) {
        throw Base_Exception ("ModelPrs_Measurement::SetLengthUnit: unit " + std::to_string (static_cast<int> (theUnit))
                              + " is out of range");
    }
    anImpl.SetLengthUnit (theUnit);
}

Base_AngleUnit ModelPrs_Measurement::AngleUnit() const
{
    return IsNull() ? static_cast<Base_AngleUnit> (0) : Impl()->AngleUnit();
}

void ModelPrs_Measurement::SetAngleUnit (Base_AngleUnit theUnit)
{
    ModelPrs_MeasurementImpl& anImpl = Checked (*this, "SetAngleUnit");
    if (theUnit < Base_AU_Degrees || theUnit > Base_AU_Radians) {
        throw Base_Exception ("ModelPrs_Measurement::SetAngleUnit: unit " + std::to_string (static_cast<int> (theUnit))
                              + " is out of range");
    }
    anImpl.SetAngleUnit (theUnit);
}

double ModelPrs_Measurement::Size() const
{
    // The null answer of 1.0 matches the initial size of a new measurement.
    return IsNull() ? 1.0 : Impl()->Size();
}

void ModelPrs_Measurement::SetSize (double theSize)
{
    ModelPrs_MeasurementImpl& anImpl = Checked (*this, "SetSize");
    // The finite test is needed beside the sign test: NaN <= 0.0 is false and infinity is
    // positive, so both would otherwise get through.
    if (!std::isfinite (theSize) || theSize <= 0.0) {
        throw Base_Exception ("ModelPrs_Measurement::SetSize: the size must be finite and positive");
    }
    anImpl.SetSize (theSize);
}

double ModelPrs_Measurement::SizeOfFlyOut() const
{
    return IsNull() ? 0.0 : Impl()->SizeOfFlyOut();
}

void ModelPrs_Measurement::SetSizeOfFlyOut (double theSize)
{
    ModelPrs_MeasurementImpl& anImpl = Checked (*this, "SetSizeOfFlyOut");
    // A negative fly-out points the other way.
    if (!std::isfinite (theSize)) {
        throw Base_Exception ("ModelPrs_Measurement::SetSizeOfFlyOut: the size must be finite");
    }
    anImpl.SetSizeOfFlyOut (theSize);
}

bool operator== (const ModelPrs_Measurement& theLeft, const ModelPrs_Measurement& theRight)
{
    // Covers two handles on one object and also two null handles, which therefore compare equal.
    if (theLeft.Impl() == theRight.Impl()) {
        return true;
    }
    if (theLeft.IsNull() || theRight.IsNull()) {
        return false;
    }
    const ModelPrs_MeasurementImpl& aLeft = *theLeft.Impl();
    const ModelPrs_MeasurementImpl& aRight = *theRight.Impl();
    if (aLeft.Type() != aRight.Type()) {
        return false;
    }
    try {
        // Each Value() is already divided by that side's own unit coefficient, so a stored 50.8
        // seen through coefficients 1 and 25.4 is compared as 50.8 against 2 and differs. Values
        // 5e-8 apart count as equal. The negated form makes a NaN difference unequal.
        if (!(std::fabs (aLeft.Value() - aRight.Value()) < 1e-7)) {
            return false;
        }
    } catch (...) {
        // A unit outside the enumeration: the values cannot be compared.
        return false;
    }
    const auto& aLeftShapes = aLeft.Shapes();
    const auto& aRightShapes = aRight.Shapes();
    if (aLeftShapes.size() != aRightShapes.size()) {
        return false;
    }
    // Shapes are compared position by position, so a distance from A to B is not equal to one from
    // B to A unless the two shapes are themselves equal.
    for (std::size_t i = 0; i < aLeftShapes.size(); ++i) {
        if (!(aLeftShapes[i] == aRightShapes[i])) {
            return false;
        }
    }
    return true;
}

}
