/*
 * Builds a measurement of the distance type: the base class receives the type, both shapes and the
 * value, and the two points are kept here.
 */
#include <movri/ModelPrs_DistanceMeasurementImpl.hxx>

namespace movri {
namespace internal {

// theValue is stored as given and not checked against the points.
ModelPrs_DistanceMeasurementImpl::ModelPrs_DistanceMeasurementImpl (double theValue,
                                                                    const ModelData_Point& theFirstPoint,
                                                                    const ModelData_Point& theSecondPoint,
                                                                    const ModelData_Shape& theFirst,
                                                                    const ModelData_Shape& theSecond)
    : ModelPrs_MeasurementImpl (ModelPrs_MT_Distance, ShapeVector { theFirst, theSecond }, theValue),
      myFirstPoint (theFirstPoint),
      mySecondPoint (theSecondPoint)
{}

}
}
