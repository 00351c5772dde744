/*
 * Passes the angle value and the two shapes, in the order given, to the base measurement under its
 * plane-angle type; the value is neither computed nor checked here.
 */
#include <movri/ModelPrs_AngleBetweenPlanesMeasurementImpl.hxx>

namespace movri {
namespace internal {

ModelPrs_AngleBetweenPlanesMeasurementImpl::ModelPrs_AngleBetweenPlanesMeasurementImpl (double theValue,
                                                                                        const ModelData_Shape& theFirst,
                                                                                        const ModelData_Shape& theSecond)
    : ModelPrs_MeasurementImpl (ModelPrs_MT_AngleBetweenPlanes, ShapeVector { theFirst, theSecond }, theValue)
{}

}
}
