/*
 * Passes the angle value and three shapes to the base measurement under its vertex-angle type. The
 * shapes keep the order first, middle, third, so swapping arguments changes the stored sequence;
 * the value is not computed here.
 */
#include <movri/ModelPrs_AngleBetweenVertexesMeasurementImpl.hxx>

namespace movri {
namespace internal {

ModelPrs_AngleBetweenVertexesMeasurementImpl::ModelPrs_AngleBetweenVertexesMeasurementImpl (double theValue,
                                                                                            const ModelData_Shape& theFirst,
                                                                                            const ModelData_Shape& theMiddle,
                                                                                            const ModelData_Shape& theThird)
    : ModelPrs_MeasurementImpl (ModelPrs_MT_AngleBetweenVertexes, ShapeVector { theFirst, theMiddle, theThird }, theValue)
{}

}
}
