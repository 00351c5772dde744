/*
 * Runs a presentation's computation against recording graphic objects and keeps what it did as a
 * list of calls. Record points a thread-local pointer at its Recorder; the structure's NewGroup
 * then makes numbered groups, and these groups append their aspects and arrays to the list through
 * that pointer. A call that cannot be repeated marks the recording as refused, and Record returns
 * null. Replay walks the list in order on a real structure, finding each group by its number.
 */
#include "ModelPrs_PresentationRecord.hxx"

#include <Graphic3d_StructureManager.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <OpenGl_Group.hxx>
#include <OpenGl_Structure.hxx>
#include <Standard_Failure.hxx>

namespace movri {
namespace internal {

//! Collects the calls of one recording. The groups and structures of the
//! recording tell it what was done to them, on the recording thread only.
class ModelPrs_PresentationRecord::Recorder
{
public:
    // Keeps a reference only, so the record must outlive the recorder; Record declares the record
    // first for that reason.
    explicit Recorder (ModelPrs_PresentationRecord& theRecord) : myRecord (theRecord) {}

    // Numbers groups from 0 in the order they are made. Replay appends its real groups in the same
    // order, so the number returned here is also the index there.
    int NewGroup()
    {
        Call aCall;
        aCall.Kind = CallKind_NewGroup;
        aCall.Group = myNbGroups;
        myRecord.myCalls.push_back (aCall);
        return myNbGroups++;
    }

    void Aspect (int theGroup, CallKind theKind, const Handle(Graphic3d_Aspects)& theAspect)
    {
        Call aCall;
        aCall.Kind = theKind;
        aCall.Group = theGroup;
        aCall.Aspect = theAspect;
        myRecord.myCalls.push_back (aCall);
    }

    void Closed (int theGroup, bool theIsClosed)
    {
        Call aCall;
        aCall.Kind = CallKind_Closed;
        aCall.Group = theGroup;
        aCall.Flag = theIsClosed;
        myRecord.myCalls.push_back (aCall);
    }

    void Array (int theGroup, bool theIsClosed, Graphic3d_TypeOfPrimitiveArray theType,
                const Handle(Graphic3d_IndexBuffer)& theIndices, const Handle(Graphic3d_Buffer)& theAttributes,
                const Handle(Graphic3d_BoundBuffer)& theBounds, bool theToEvalMinMax)
    {
        // SetClosed is not intercepted by RecordingGroup, so the flag is sampled at each array.
        // The real group then has the same flag when it receives that array.
        Closed (theGroup, theIsClosed);
        Call aCall;
        aCall.Kind = CallKind_Array;
        aCall.Group = theGroup;
        aCall.Type = theType;
        // Only handles are kept, so a buffer that the computation fills after this call still
        // reaches Replay with its later content.
        aCall.Indices = theIndices;
        aCall.Attributes = theAttributes;
        aCall.Bounds = theBounds;
        aCall.Flag = theToEvalMinMax;
        myRecord.myCalls.push_back (aCall);
    }

    //! A call that a record cannot repeat: the recording is not used.
    void Refuse() { myIsRefused = true; }
    bool IsRefused() const { return myIsRefused; }

    int NbGroups() const { return myNbGroups; }

private:
    ModelPrs_PresentationRecord& myRecord;
    int                          myNbGroups = 0;
    bool                         myIsRefused = false;
};

namespace {

//! The recorder of the recording under way on this thread.
thread_local ModelPrs_PresentationRecord::Recorder* THE_RECORDER = nullptr;

//! A group that only tells the recorder what is done to it: no element is made.
class RecordingGroup : public OpenGl_Group
{
public:
    DEFINE_STANDARD_RTTI_INLINE (RecordingGroup, OpenGl_Group)

    RecordingGroup (const Handle(Graphic3d_Structure)& theStruct, int theIndex) : OpenGl_Group (theStruct), myIndex (theIndex) {}

    int Index() const { return myIndex; }

    void SetGroupPrimitivesAspect (const Handle(Graphic3d_Aspects)& theAspect) override
    {
        // The base call keeps the aspect on the group, where the computation can read it back.
        OpenGl_Group::SetGroupPrimitivesAspect (theAspect);
        record ([&] (ModelPrs_PresentationRecord::Recorder& theRecorder) {
            theRecorder.Aspect (myIndex, ModelPrs_PresentationRecord::CallKind_GroupAspect, theAspect);
        });
    }

    // The base is not called, so the recording group gains no element.
    void SetPrimitivesAspect (const Handle(Graphic3d_Aspects)& theAspect) override
    {
        record ([&] (ModelPrs_PresentationRecord::Recorder& theRecorder) {
            theRecorder.Aspect (myIndex, ModelPrs_PresentationRecord::CallKind_PrimitivesAspect, theAspect);
        });
    }

    // Skipping the base also means that no bounds are computed here; the flag is recorded and the
    // real group acts on it at replay.
    void AddPrimitiveArray (const Graphic3d_TypeOfPrimitiveArray theType, const Handle(Graphic3d_IndexBuffer)& theIndices,
                            const Handle(Graphic3d_Buffer)& theAttribs, const Handle(Graphic3d_BoundBuffer)& theBounds,
                            const Standard_Boolean theToEvalMinMax) override
    {
        record ([&] (ModelPrs_PresentationRecord::Recorder& theRecorder) {
            theRecorder.Array (myIndex, IsClosed(), theType, theIndices, theAttribs, theBounds, theToEvalMinMax);
        });
    }

    // Refusing only sets a flag: the computation still runs to its end, and Record drops the
    // result afterwards.
    void AddText (const Handle(Graphic3d_Text)&, const Standard_Boolean) override { refuse(); }
    void SetFlippingOptions (const Standard_Boolean, const gp_Ax2&) override { refuse(); }
    void SetStencilTestOptions (const Standard_Boolean) override { refuse(); }

private:
    template <typename F>
    static void record (const F& theF)
    {
        // Outside a RecorderScope the pointer is null and calls on the group leave no trace in a
        // record.
        if (THE_RECORDER != nullptr) {
            theF (*THE_RECORDER);
        }
    }

    static void refuse()
    {
        if (THE_RECORDER != nullptr) {
            THE_RECORDER->Refuse();
        }
    }

    int myIndex;
};

//! A structure whose groups record.
class RecordingStructure : public OpenGl_Structure
{
public:
    DEFINE_STANDARD_RTTI_INLINE (RecordingStructure, OpenGl_Structure)

    explicit RecordingStructure (const Handle(Graphic3d_StructureManager)& theManager) : OpenGl_Structure (theManager) {}

    Handle(Graphic3d_Group) NewGroup (const Handle(Graphic3d_Structure)& theStruct) override
    {
        const int anIndex = THE_RECORDER != nullptr ? THE_RECORDER->NewGroup() : 0;
        Handle(RecordingGroup) aGroup = new RecordingGroup (theStruct, anIndex);
        // Groups() of the structure lists what is appended here, and Record walks that list for
        // the final closed flags.
        myGroups.Append (aGroup);
        return aGroup;
    }
};

//! A graphic driver without display connection whose structures record.
class RecordingDriver : public OpenGl_GraphicDriver
{
public:
    DEFINE_STANDARD_RTTI_INLINE (RecordingDriver, OpenGl_GraphicDriver)

    RecordingDriver() : OpenGl_GraphicDriver (Handle(Aspect_DisplayConnection)(), Standard_False) {}

    Handle(Graphic3d_CStructure) CreateStructure (const Handle(Graphic3d_StructureManager)& theManager) override
    {
        Handle(RecordingStructure) aStructure = new RecordingStructure (theManager);
        // The base driver finds structures by Id in this map when they are removed. The map holds
        // a plain pointer, so ownership stays with the returned handle.
        myMapOfStructure.Bind (aStructure->Id, aStructure.get());
        return aStructure;
    }
};

//! This thread's structure manager over its own recording driver: graphic
//! drivers and structure managers are not to be shared between threads.
const Handle(Graphic3d_StructureManager)& ThreadManager()
{
    // Made on the thread's first recording and kept until the thread ends, so later recordings on
    // the thread reuse the same driver.
    thread_local const Handle(Graphic3d_StructureManager) THE_MANAGER = new Graphic3d_StructureManager (new RecordingDriver());
    return THE_MANAGER;
}

//! Sets the thread's recorder for a scope.
class RecorderScope
{
public:
    // Keeping the previous pointer lets recordings nest: when an inner one ends, the outer one
    // gets its recorder back.
    explicit RecorderScope (ModelPrs_PresentationRecord::Recorder& theRecorder) : myPrevious (THE_RECORDER) { THE_RECORDER = &theRecorder; }
    ~RecorderScope() { THE_RECORDER = myPrevious; }
    RecorderScope (const RecorderScope&) = delete;
    RecorderScope& operator= (const RecorderScope&) = delete;

private:
    ModelPrs_PresentationRecord::Recorder* myPrevious;
};

}

ModelPrs_PresentationRecord::ModelPrs_PresentationRecord() = default;

ModelPrs_PresentationRecord::~ModelPrs_PresentationRecord() = default;

std::unique_ptr<ModelPrs_PresentationRecord> ModelPrs_PresentationRecord::Record (const Computation& theCompute)
{
    std::unique_ptr<ModelPrs_PresentationRecord> aRecord (new ModelPrs_PresentationRecord());
    Recorder aRecorder (*aRecord);
    try {
        const Handle(Graphic3d_Structure) aStructure = new Graphic3d_Structure (ThreadManager());
        {
            // The scope also ends when the computation throws, so the thread's pointer does not
            // outlive aRecorder.
            const RecorderScope aScope (aRecorder);
            theCompute (aStructure);
        }
        // The closed flags as the computation left them.
        for (Graphic3d_SequenceOfGroup::Iterator aGroup (aStructure->Groups()); aGroup.More(); aGroup.Next()) {
            if (const Handle(RecordingGroup) aRecording = Handle(RecordingGroup)::DownCast (aGroup.Value())) {
                // Catches a flag changed after the last array. A group filled while open and then
                // closed gives NewGroup 0, Closed 0 false, Array 0, Closed 0 true.
                aRecorder.Closed (aRecording->Index(), aRecording->IsClosed());
            }
        }
        // The priority is read before Remove, after which the structure is no longer to be used.
        aRecord->myPriority = aStructure->DisplayPriority();
        aStructure->Remove();
    } catch (...) {
        // Computed where it is shown, the presentation meets the failure there, under the display's rules.
        return nullptr;
    }
    // A refused recording holds only part of the calls, so it is dropped as a whole.
    if (aRecorder.IsRefused()) {
        return nullptr;
    }
    return aRecord;
}

void ModelPrs_PresentationRecord::Replay (const Handle(Graphic3d_Structure)& thePrs) const
{
    std::vector<Handle(Graphic3d_Group)> aGroups;
    for (const Call& aCall : myCalls) {
        if (aCall.Kind == CallKind_NewGroup) {
            aGroups.push_back (thePrs->NewGroup());
            continue;
        }
        // A group's calls follow its NewGroup entry, so its slot is already filled: after two
        // NewGroup entries, indices 0 and 1 are valid.
        const Handle(Graphic3d_Group)& aGroup = aGroups[static_cast<std::size_t> (aCall.Group)];
        switch (aCall.Kind) {
            case CallKind_GroupAspect:
                aGroup->SetGroupPrimitivesAspect (aCall.Aspect);
                break;
            case CallKind_PrimitivesAspect:
                aGroup->SetPrimitivesAspect (aCall.Aspect);
                break;
            case CallKind_Closed:
                aGroup->SetClosed (aCall.Flag);
                break;
            case CallKind_Array:
                aGroup->AddPrimitiveArray (aCall.Type, aCall.Indices, aCall.Attributes, aCall.Bounds, aCall.Flag);
                break;
            // Handled before the switch; the case is listed so that the switch names every
            // CallKind.
            case CallKind_NewGroup:
                break;
        }
    }
    thePrs->SetDisplayPriority (myPriority);
}

}
}
