/*
 * Gathers a full camera placement into one event payload, set by the constructor and readable
 * straight from the public fields.
 */
#ifndef _ModelPrs_ChangeCameraViewEventImpl_HeaderFile
#define _ModelPrs_ChangeCameraViewEventImpl_HeaderFile

#include <movri/ModelPrs_EventImpl.hxx>
#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_Point.hxx>

namespace movri {
namespace internal {

//! View-port event 19 (camera view): eye, target, up and whether the move is animated.
class MOVRIVIEW_EXPORT ModelPrs_ChangeCameraViewEventImpl : public ModelPrs_EventImpl
{
public:
    ModelPrs_ChangeCameraViewEventImpl (const ModelData_Point& theEye, const ModelData_Point& theTarget,
         const ModelData_Direction& theUp, bool theAnimate)
        : myEye (theEye), myTarget (theTarget), myUp (theUp), myAnimate (theAnimate) {}

    ModelData_Point myEye;
    ModelData_Point myTarget;
    // Fixes the roll about the eye-target line, which the two points leave open; a direction
    // parallel to that line cannot.
    ModelData_Direction myUp;
    bool myAnimate;
};

}
}

#endif
