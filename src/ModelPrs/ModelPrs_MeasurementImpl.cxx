/*
 * Stores a measurement's raw value with its type, shapes and display settings, and converts the
 * value to the chosen unit only when it is read.
 */
#include <movri/ModelPrs_MeasurementImpl.hxx>

#include <movri/core/Base_Helper.hxx>

namespace movri {
namespace internal {

ModelPrs_MeasurementImpl::ModelPrs_MeasurementImpl (ModelPrs_MeasurementType theType,
                                                    const ShapeVector& theShapes,
                                                    double theValue)
    : myType (theType),
      myLengthUnit (static_cast<Base_LengthUnit> (0)),
      myAngleUnit (static_cast<Base_AngleUnit> (0)),
      myShapes (theShapes),
      myValue (theValue),
      mySize (1.0),
      mySizeOfFlyOut (0.0)
{}

ModelPrs_MeasurementImpl::~ModelPrs_MeasurementImpl() = default;

double ModelPrs_MeasurementImpl::Value() const
{
    const bool anIsAngle = myType == ModelPrs_MT_AngleBetweenPlanes || myType == ModelPrs_MT_AngleBetweenVertexes;
    // Changing the unit never alters myValue. With a coefficient of 25.4, a stored 50.8 reads as
    // 2. Types other than the two angle ones use the length unit.
    return myValue / (anIsAngle ? Base_Helper::UnitCoef (myAngleUnit) : Base_Helper::UnitCoef (myLengthUnit));
}

}
}
