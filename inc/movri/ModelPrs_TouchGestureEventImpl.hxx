#ifndef _ModelPrs_TouchGestureEventImpl_HeaderFile
#define _ModelPrs_TouchGestureEventImpl_HeaderFile

#include <movri/ModelPrs_EventImpl.hxx>
#include <movri/core/ModelData_Point2d.hxx>

namespace movri {
namespace internal {

//! View-port event 12 (touch gesture, wheel or turn): pan delta in device pixels, zoom factor, angle in degrees.
class MOVRIVIEW_EXPORT ModelPrs_TouchGestureEventImpl : public ModelPrs_EventImpl
{
public:
    ModelPrs_TouchGestureEventImpl (const ModelData_Point2d& theDelta, double theZoomFactor, double theAngle)
        : myDelta (theDelta), myZoomFactor (theZoomFactor), myAngle (theAngle) {}

    ModelData_Point2d myDelta;
    double myZoomFactor;
    double myAngle;
};

}
}

#endif
