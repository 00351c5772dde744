#ifndef _ModelPrs_PresentationRecord_HeaderFile
#define _ModelPrs_PresentationRecord_HeaderFile

#include <Graphic3d_Aspects.hxx>
#include <Graphic3d_Structure.hxx>
#include <Graphic3d_TypeOfPrimitiveArray.hxx>

#include <functional>
#include <memory>
#include <vector>

namespace movri {
namespace internal {

//! What a presentation's computation did to its structure, recorded so that
//! it can be done again: the groups made, their aspects, closed flags and
//! primitive arrays (shared, not copied), in the order of the calls, and the
//! display priority it left.
//!
//! Record runs a computation on any thread, into a structure of a graphic
//! driver of that thread's own (no display connection, nothing drawn): the
//! heavy part of a presentation (edge polylines, triangles, boundaries) is then
//! made where presentations build side by side, and Replay, on the thread that
//! shows the presentation, only hands the same arrays and aspects to the real
//! structure, so that it ends as the computation would have left it.
//! A record is made and replayed once; it is not shared between threads.
class ModelPrs_PresentationRecord
{
public:
    typedef std::function<void (const Handle(Graphic3d_Structure)&)> Computation;

    //! Runs theCompute into a recording structure. Null when it failed or did
    //! something a record does not keep (texts, flipping and stencil options):
    //! then the presentation is computed where it is shown.
    static std::unique_ptr<ModelPrs_PresentationRecord> Record (const Computation& theCompute);

    //! Makes the recorded groups in thePrs, which the caller has cleared.
    void Replay (const Handle(Graphic3d_Structure)& thePrs) const;

    ~ModelPrs_PresentationRecord();

    //! What the recording groups and structures tell while a record is made.
    enum CallKind { CallKind_NewGroup, CallKind_GroupAspect, CallKind_PrimitivesAspect, CallKind_Array, CallKind_Closed };
    class Recorder;

private:
    ModelPrs_PresentationRecord();

    //! One call on a group (its index in the order the groups were made).
    struct Call
    {
        CallKind                       Kind = CallKind_NewGroup;
        int                            Group = 0;
        Handle(Graphic3d_Aspects)      Aspect;
        Graphic3d_TypeOfPrimitiveArray Type = Graphic3d_TOPA_UNDEFINED;
        Handle(Graphic3d_IndexBuffer)  Indices;
        Handle(Graphic3d_Buffer)       Attributes;
        Handle(Graphic3d_BoundBuffer)  Bounds;
        bool                           Flag = false;   //!< bounds to evaluate (arrays), closed (closed flags)
    };

    std::vector<Call> myCalls;
    int               myPriority = 0;
};

}
}

#endif
