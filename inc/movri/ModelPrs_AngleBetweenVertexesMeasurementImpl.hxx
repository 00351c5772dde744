#ifndef _ModelPrs_AngleBetweenVertexesMeasurementImpl_HeaderFile
#define _ModelPrs_AngleBetweenVertexesMeasurementImpl_HeaderFile

#include <movri/ModelPrs_MeasurementImpl.hxx>

namespace movri {
namespace internal {

//! Angle at three vertexes (type 4); the shapes are first, middle (the angle's
//! vertex) and third.
class MOVRIVIEW_EXPORT ModelPrs_AngleBetweenVertexesMeasurementImpl : public ModelPrs_MeasurementImpl
{
public:
    ModelPrs_AngleBetweenVertexesMeasurementImpl (double theValue,
                                                  const ModelData_Shape& theFirst,
                                                  const ModelData_Shape& theMiddle,
                                                  const ModelData_Shape& theThird);
};

}
}

#endif
