#ifndef _ModelPrs_AISManipulatorObjectSequence_HeaderFile
#define _ModelPrs_AISManipulatorObjectSequence_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <AIS_InteractiveObject.hxx>
#include <NCollection_Sequence.hxx>
#include <Standard_Transient.hxx>

namespace movri {
namespace internal {

//! The interactive objects that a stand-alone gizmo moves, 1-based. Held by an
//! OCCT handle: while the gizmo is attached, the sequence is its owner object.
class MOVRIVIEW_EXPORT ModelPrs_AISManipulatorObjectSequence : public Standard_Transient,
                                                               public NCollection_Sequence<Handle(AIS_InteractiveObject)>
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_AISManipulatorObjectSequence, Standard_Transient)

public:
    // both bases bring OCCT's allocation operators: this one settles which
    DEFINE_STANDARD_ALLOC

    ModelPrs_AISManipulatorObjectSequence() = default;
    ~ModelPrs_AISManipulatorObjectSequence() override;
};

DEFINE_STANDARD_HANDLE (ModelPrs_AISManipulatorObjectSequence, Standard_Transient)

}
}

#endif
