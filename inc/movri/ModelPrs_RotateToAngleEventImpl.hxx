#ifndef _ModelPrs_RotateToAngleEventImpl_HeaderFile
#define _ModelPrs_RotateToAngleEventImpl_HeaderFile

#include <movri/ModelPrs_EventImpl.hxx>
#include <movri/ModelPrs_AxisType.hxx>

namespace movri {
namespace internal {

//! View-port events 9 and 10 (rotate to angle): the axis and the angle in radians.
class MOVRIVIEW_EXPORT ModelPrs_RotateToAngleEventImpl : public ModelPrs_EventImpl
{
public:
    ModelPrs_RotateToAngleEventImpl (ModelPrs_AxisType theAxis, double theAngle) : myAxis (theAxis), myAngle (theAngle) {}

    ModelPrs_AxisType myAxis;
    double myAngle;
};

}
}

#endif
