/*
 * Extends the one-value event payload with an animation flag; the orientation goes to the base
 * class and only the flag is kept here.
 */
#ifndef _ModelPrs_ChangeCameraPositionTypeEventImpl_HeaderFile
#define _ModelPrs_ChangeCameraPositionTypeEventImpl_HeaderFile

#include <movri/ModelPrs_OneValueEventImpl.hxx>
#include <movri/ModelPrs_CameraPositionType.hxx>

namespace movri {
namespace internal {

//! View-port event 18 (standard orientation): the orientation and whether the move is animated.
class MOVRIVIEW_EXPORT ModelPrs_ChangeCameraPositionTypeEventImpl : public ModelPrs_OneValueEventImpl<ModelPrs_CameraPositionType>
{
public:
    // The flag has no default, so whoever creates the event decides on animation.
    ModelPrs_ChangeCameraPositionTypeEventImpl (ModelPrs_CameraPositionType theType, bool theAnimate)
        : ModelPrs_OneValueEventImpl<ModelPrs_CameraPositionType> (theType), myAnimate (theAnimate) {}

    bool myAnimate;
};

}
}

#endif
