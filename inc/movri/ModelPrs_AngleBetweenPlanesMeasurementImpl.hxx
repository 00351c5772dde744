/*
 * Adds only a constructor to ModelPrs_MeasurementImpl: the caller supplies the angle's value with
 * both shapes, and all other behaviour is inherited.
 */
#ifndef _ModelPrs_AngleBetweenPlanesMeasurementImpl_HeaderFile
#define _ModelPrs_AngleBetweenPlanesMeasurementImpl_HeaderFile

#include <movri/ModelPrs_MeasurementImpl.hxx>

namespace movri {

class ModelData_Face;

namespace internal {

//! Angle between two planar faces (type 3); the faces are the shapes.
class MOVRIVIEW_EXPORT ModelPrs_AngleBetweenPlanesMeasurementImpl : public ModelPrs_MeasurementImpl
{
public:
    // Both parameters have the general shape type, so the compiler accepts shapes that are not
    // planar faces.
    ModelPrs_AngleBetweenPlanesMeasurementImpl (double theValue,
                                                const ModelData_Shape& theFirst,
                                                const ModelData_Shape& theSecond);
};

}
}

#endif
