/*
 * Hands the type, the value and a list of one shape to the base measurement, and keeps the circle
 * and the point itself. The value is stored as given, not computed from the circle.
 */
#include <movri/ModelPrs_RadiusMeasurementImpl.hxx>

namespace movri {
namespace internal {

ModelPrs_RadiusMeasurementImpl::ModelPrs_RadiusMeasurementImpl (ModelPrs_MeasurementType theType,
                                                                double theValue,
                                                                const ModelData_Curve& theCircle,
                                                                const ModelData_Point& thePoint,
                                                                const ModelData_Shape& theShape)
    : ModelPrs_MeasurementImpl (theType, ShapeVector { theShape }, theValue),
      myCircle (theCircle),
      myPoint (thePoint)
{}

}
}
