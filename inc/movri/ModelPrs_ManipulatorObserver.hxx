#ifndef _ModelPrs_ManipulatorObserver_HeaderFile
#define _ModelPrs_ManipulatorObserver_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_ManipulatorMode.hxx>

#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_Transformation.hxx>

namespace movri {

//! The host's callbacks of one manipulator (ModelPrs_Manipulator::Register).
//! Called synchronously on the host's GUI thread, inside its input calls.
//! Not owned: the host keeps it alive while it is registered.
class MOVRIVIEW_EXPORT ModelPrs_ManipulatorObserver
{
public:
    virtual ~ModelPrs_ManipulatorObserver();

    //! The part under the pointer changed; ModelPrs_MM_None when the pointer
    //! left the gizmo. theDirection is the part's main direction in the gizmo's frame.
    virtual void ModeChanged (ModelPrs_ManipulatorMode theMode, const ModelData_Direction& theDirection) = 0;
    //! The left button was pressed on a part.
    virtual void StartTransformation() = 0;
    //! One drag step: theRelative is the whole drag so far in the frame of the
    //! attached node's parent, theGizmo the same drag in world coordinates,
    //! theValue the distance moved (never negative) or the angle turned in
    //! degrees (0 to 360).
    virtual void Transformed (const ModelData_Transformation& theRelative, const ModelData_Transformation& theGizmo,
                              double theValue) = 0;
    //! The drag ended; the node has its new transformation and bounding boxes.
    virtual void StopTransformation() = 0;
};

}

#endif
