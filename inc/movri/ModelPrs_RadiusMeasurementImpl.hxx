#ifndef _ModelPrs_RadiusMeasurementImpl_HeaderFile
#define _ModelPrs_RadiusMeasurementImpl_HeaderFile

#include <movri/ModelPrs_MeasurementImpl.hxx>

#include <movri/core/ModelData_Curve.hxx>
#include <movri/core/ModelData_Point.hxx>

namespace movri {
namespace internal {

//! Radius (type 1) or diameter (type 2): the measured circle and the attach point
//! of the dimension. For a diameter the value is the diameter.
class MOVRIVIEW_EXPORT ModelPrs_RadiusMeasurementImpl : public ModelPrs_MeasurementImpl
{
public:
    ModelPrs_RadiusMeasurementImpl (ModelPrs_MeasurementType theType,
                                    double theValue,
                                    const ModelData_Curve& theCircle,
                                    const ModelData_Point& thePoint,
                                    const ModelData_Shape& theShape);

    //! A curve holding the measured circle.
    const ModelData_Curve& Circle() const noexcept { return myCircle; }
    const ModelData_Point& Point() const noexcept { return myPoint; }

private:
    ModelData_Curve myCircle;
    ModelData_Point myPoint;
};

}
}

#endif
