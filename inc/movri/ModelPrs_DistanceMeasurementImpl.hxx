/*
 * Carries the outcome of a finished distance computation as values: the constructor takes the
 * distance, its two end points and the two measured shapes together, and the points can only be
 * read afterwards.
 */
#ifndef _ModelPrs_DistanceMeasurementImpl_HeaderFile
#define _ModelPrs_DistanceMeasurementImpl_HeaderFile

#include <movri/ModelPrs_MeasurementImpl.hxx>

#include <movri/core/ModelData_Point.hxx>

namespace movri {
namespace internal {

//! Distance (type 0): the pair of closest points found by the computation.
class MOVRIVIEW_EXPORT ModelPrs_DistanceMeasurementImpl : public ModelPrs_MeasurementImpl
{
public:
    ModelPrs_DistanceMeasurementImpl (double theValue,
                                      const ModelData_Point& theFirstPoint,
                                      const ModelData_Point& theSecondPoint,
                                      const ModelData_Shape& theFirst,
                                      const ModelData_Shape& theSecond);

    // The reference is to a member, so copy the point if it must outlive this object.
    const ModelData_Point& FirstPoint() const noexcept { return myFirstPoint; }
    const ModelData_Point& SecondPoint() const noexcept { return mySecondPoint; }

private:
    ModelData_Point myFirstPoint;
    ModelData_Point mySecondPoint;
};

}
}

#endif
