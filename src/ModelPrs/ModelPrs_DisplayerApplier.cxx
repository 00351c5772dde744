/*
 * Turns the part occurrences under a model or scene graph element into interactive objects and
 * hands them to the caller's displayer. The Apply overloads collect (part, path) pairs for Run,
 * which checks the parameters and works through the pairs one by one or in a three-stage TBB
 * pipeline. For a pair, a RepPreparator takes the objects from the cache or creates them, meshes
 * bodies and precomputes primitives; a RepDisplayer then reads that same list and makes the
 * Display call, so preparation has to finish first. One ApplierContext per run carries the
 * parameters, the progress and the mutex.
 */
#include <movri/ModelPrs_DisplayerApplier.hxx>
#include <movri/ModelPrs_DisplayMode.hxx>

#include "ModelPrs_InteractiveObjectFactoryAccess.hxx"
#include "ModelPrs_MeshingGuard.hxx"

#include <movri/ModelPrs_View3dObjectImpl.hxx>
#include <movri/X3DAIS_IndexedFaceSet.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/Base_LoggerMessageBuffer.hxx>
#include <movri/core/Base_LoggerMessageConverter.hxx>
#include <movri/core/Base_NoAssignment.hxx>
#include <movri/core/Base_ProgressScope.hxx>
#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/Base_Settings.hxx>
#include <movri/core/ModelAlgo_BRepMesher.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_PartImpl.hxx>
#include <movri/core/ModelData_RepresentationMaskSelector.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_RepresentationSelector.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelG_WriterHelper.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_InteractiveContext.hxx>
#include <AIS_MultipleConnectedInteractive.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Standard_Failure.hxx>

#include <boost/functional/hash.hpp>
#include <oneapi/tbb/mutex.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_pipeline.h>
#include <tbb/task_arena.h>

#include <exception>
#include <list>
#include <string>
#include <unordered_set>

namespace movri {

using namespace internal;

namespace {

typedef ModelPrs_DisplayerApplier::PathType      PathType;
typedef ModelPrs_DisplayerApplier::ViewList      ViewList;
typedef ModelPrs_DisplayerApplier::DisplayParams DisplayParams;
// A pair: first is the part, second the path that leads to it in the scene graph.
typedef ModelG_WriterHelper::PartWithPath        Occurrence;

//! The source-file text of the log locations, unmasked when a record is made.
std::string SourceFile()
{
    static const unsigned char THE_MASKED[] = { // "ModelPrs_DisplayerApplier.cxx" ^ 0x33
        0x7e, 0x5c, 0x57, 0x56, 0x5f, 0x63, 0x41, 0x40, 0x6c, 0x77, 0x5a, 0x40, 0x43, 0x5f, 0x52, 0x4a, 0x56,
        0x41, 0x72, 0x43, 0x43, 0x5f, 0x5a, 0x56, 0x41, 0x1d, 0x50, 0x4b, 0x4b };
    std::string aText;
    for (unsigned char aByte : THE_MASKED) {
        aText.push_back (static_cast<char> (aByte ^ 0x33));
    }
    return aText;
}

// Tests the level before building the buffer, so a rejected record costs no conversion.
void Log (const std::string& theText, const char* theFunction, int theLine)
{
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    if (!aLogger.CanAccept (4)) {
        return;
    }
    Base_LoggerMessageBuffer aBuffer;
    aBuffer << theText;
    // The temporary string from SourceFile() lives until the end of this full expression, so its
    // c_str() stays valid during the ForcedLog call.
    aLogger.ForcedLog (4, Base_LoggerMessageConverter::Convert (aBuffer),
                       Base_LoggerLocationInfo (SourceFile().c_str(), theFunction, theLine));
}

std::string FailureText (const Standard_Failure& theFailure)
{
    // The null test is needed because building a std::string from a null pointer is undefined.
    return theFailure.GetMessageString() != nullptr ? theFailure.GetMessageString() : "";
}

//! Runs theBody and logs an exception that escapes it, at the line of its kind
//! (standard, OCCT failure, anything else): theStd + what() + "]",
//! theFailure + the failure's text + "]", or theUnknown.
template <typename F>
void RunLogged (const F& theBody, const std::string& theStd, const std::string& theFailure, const char* theUnknown,
                const char* theFunction, const int (&theLines)[3])
{
    try {
        theBody();
    } catch (const std::exception& anException) {
        Log (theStd + anException.what() + "]", theFunction, theLines[0]);
    } catch (const Standard_Failure& aFailure) {
        Log (theFailure + FailureText (aFailure) + "]", theFunction, theLines[1]);
    } catch (...) {
        Log (theUnknown, theFunction, theLines[2]);
    }
}

//! What one Apply call shares between its occurrences.
struct ApplierContext : private Base_NoAssignment
{
    // Without a caller's status a fresh one is used, so the code below can test and pass Status
    // with no null checks.
    explicit ApplierContext (const DisplayParams& theParams)
        : Params (theParams),
          Status (theParams.ProgressStatus != nullptr ? *theParams.ProgressStatus : Base_ProgressStatus()),
          Scope (Status)
    {}

    DisplayParams         Params;
    // Guards the calls to the shared cache and, in the pipeline, the set of parts in preparation.
    // It is not held while representations are computed or meshed, so that work can overlap.
    tbb::mutex            Mutex;
    // Must stay declared before Scope: members are initialized in declaration order and Scope is
    // built from Status.
    Base_ProgressStatus   Status;
    Base_ProgressScope    Scope;
    ModelPrs_MeshingGuard MeshingGuard;
};

// Walks the part's representations with theVisitor, under the caller's selector or, if there is
// none, one built from ModelData_RM_Any. theStatus may be null, which picks the overload without
// progress. A part without an implementation is skipped silently.
void Accept (const ModelData_Part& thePart, ModelData_Part::RepresentationVisitor& theVisitor, const ApplierContext& theContext,
             const Base_ProgressStatus* theStatus)
{
    const ModelData_PartImpl* anImpl = thePart.Impl<ModelData_PartImpl>();
    if (anImpl == nullptr) {
        return;
    }
    static const ModelData_RepresentationMaskSelector THE_ANY (ModelData_RM_Any);
    const ModelData_RepresentationSelector& aSelector = theContext.Params.RepresentationSelector
                                                      ? *theContext.Params.RepresentationSelector
                                                      : static_cast<const ModelData_RepresentationSelector&> (THE_ANY);
    if (theStatus != nullptr) {
        anImpl->Accept (theVisitor, aSelector, *theStatus);
    } else {
        anImpl->Accept (theVisitor, aSelector);
    }
}

// Follows connected objects down to the face sets that own the primitives. A connected object
// leads to its target, a multiple one to each of its children, and both may nest, hence the
// recursion. An object of another kind is left as it is.
void Precompute (const Handle(AIS_InteractiveObject)& theObject, ModelPrs_DisplayMode theMode)
{
    if (theObject.IsNull()) {
        return;
    }
    if (const Handle(AIS_ConnectedInteractive) aConnected = Handle(AIS_ConnectedInteractive)::DownCast (theObject)) {
        if (aConnected->HasConnection()) {
            Precompute (aConnected->ConnectedTo(), theMode);
        }
    } else if (const Handle(AIS_MultipleConnectedInteractive) aMulti = Handle(AIS_MultipleConnectedInteractive)::DownCast (theObject)) {
        for (PrsMgr_ListOfPresentableObjectsIter anIter (aMulti->Children()); anIter.More(); anIter.Next()) {
            // A child that is not an AIS_InteractiveObject becomes a null handle here, which the
            // test at the top of the function catches.
            Precompute (Handle(AIS_InteractiveObject)::DownCast (anIter.Value()), theMode);
        }
    } else if (theObject->IsKind (X3DAIS_IndexedFaceSet::get_type_descriptor())) {
        Handle(X3DAIS_IndexedFaceSet)::DownCast (theObject)->PrecomputePrimitives (theMode);
    }
}

//! Makes sure an occurrence has interactive objects, meshing and precomputing.
class RepPreparator : public ModelData_Part::RepresentationVisitor, private Base_NoAssignment
{
public:
    // Keeps references to the context and the path, so both must outlive the preparator.
    RepPreparator (ApplierContext& theContext, const PathType& thePath, bool theSplit)
        : myContext (theContext), myPath (thePath), myPrepared (false), mySplit (theSplit)
    {}

    // Filled by the first representation visited; empty before that. Returned by non-const
    // reference so that the pipeline can move the list out.
    ViewList& Views() { return myViews; }

    // Meshes the bodies that need it, then precomputes the primitives. That order matters, since
    // the primitives of a shape are to be built from its finished triangulation. An exception ends
    // the preparation of this occurrence and is logged, not passed on.
    void Visit (const ModelData_BRepRepresentation& theRepresentation) override
    {
        RunLogged ([&]() {
            Base_ProgressScope aScope (myContext.Status);
            // Obtain has to run first: it fills myViews, which IsPresented then examines. Objects
            // already presented in the requested mode need neither meshing nor precomputing, but
            // they stay in myViews and are still handed to the displayer.
            if (!Obtain (theRepresentation) || IsPresented()) {
                return;
            }
            const ModelData_BodyList aBodies = ModelData_ShapeFactory::CreateBodyList (theRepresentation.Get());
            const int aNbBodies = static_cast<int> (aBodies.Size());
            // One unit per body; MeshBody opens a child scope of 1 for each, so with 4 bodies each
            // accounts for a quarter.
            aScope.SetRange (0, aNbBodies);
            if (aNbBodies >= 2 && Base_Settings::Default().BoolValue (0, true)) {
                // Exceptions from the mesher are logged inside MeshBody and do not reach the loop,
                // so one failing body does not stop the others.
                tbb::parallel_for (0, aNbBodies, [&] (int theIndex) {
                    MeshBody (aBodies[static_cast<std::size_t> (theIndex)], theRepresentation, aScope);
                });
            } else {
                for (int i = 0; i < aNbBodies && !myContext.Status.WasCanceled(); ++i) {
                    MeshBody (aBodies[static_cast<std::size_t> (i)], theRepresentation, aScope);
                }
            }
            PrecomputeViews();
        }, "RepPreparator exception [", "RepPreparator failure [", "RepPreparator exception [unknown]",
           __PRETTY_FUNCTION__, { 316, 318, 320 });
    }

    // Same path as for a BRep, but without the meshing step, as the representation already
    // consists of polygons.
    void Visit (const ModelData_PolyRepresentation& theRepresentation) override
    {
        RunLogged ([&]() {
            Base_ProgressScope aScope (myContext.Status);
            if (!Obtain (theRepresentation) || IsPresented()) {
                return;
            }
            PrecomputeViews();
        }, "RepPreparator exception [", "RepPreparator failure [", "RepPreparator exception [unknown]",
           __PRETTY_FUNCTION__, { 339, 341, 343 });
    }

private:
    // Fills myViews from the cache or by creating new objects, and returns whether there is
    // anything to go on with. It acts on the first representation visited only; for later ones it
    // returns false and leaves myViews alone.
    bool Obtain (const ModelData_Representation& theRepresentation)
    {
        if (myPrepared) {
            return false;
        }
        // Set before the work starts, so if Compute throws, the next representation does not get a
        // second try.
        myPrepared = true;
        ModelPrs_DisplayerApplier::RepresentationCache* aCache = myContext.Params.Cache;
        if (aCache != nullptr) {
            tbb::mutex::scoped_lock aLock (myContext.Mutex);
            myViews = aCache->Find (myContext.Params, myPath);
            // One non-null view makes the cached list usable. A list that is empty or holds just
            // null views falls through and is built anew.
            for (const ModelPrs_View3dObject& aView : myViews) {
                if (!aView.IsNull()) {
                    return !myViews.empty();
                }
            }
        }
        // Drops null views the cache may have returned, so that the new objects do not end up
        // behind them.
        myViews.clear();
        // Runs without the mutex; otherwise the slow part of the preparation would be serialized
        // across the pipeline's threads.
        theRepresentation.Compute (myContext.Status);
        for (const Handle(AIS_InteractiveObject)& anObject :
             ModelPrs_InteractiveObjectFactoryAccess::DoCreate (theRepresentation, myPath, mySplit)) {
            myViews.push_back (ModelPrs_View3dObject (anObject));
        }
        if (aCache != nullptr) {
            tbb::mutex::scoped_lock aLock (myContext.Mutex);
            // An empty list is added too. If Find returns it later, the loop above finds no usable
            // view and the objects are created again.
            aCache->Add (myContext.Params, myPath, myViews);
        }
        return !myViews.empty();
    }

    // True as soon as one view has a presentation in the requested mode. An object without a
    // context counts as not presented, which is why freshly created objects go on to meshing.
    bool IsPresented() const
    {
        for (const ModelPrs_View3dObject& aView : myViews) {
            if (aView.IsNull()) {
                continue;
            }
            const Handle(AIS_InteractiveObject)& anObject = aView.Impl()->Object();
            const Handle(AIS_InteractiveContext) aContext = anObject->GetContext();
            if (!aContext.IsNull() && aContext->MainPrsMgr()->HasPresentation (anObject, myContext.Params.DisplayMode)) {
                return true;
            }
        }
        return false;
    }

    // Meshes one body unless it already holds a triangulation that satisfies the mesh parameters.
    // May run on several threads at once for different bodies of one representation.
    void MeshBody (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRepresentation, Base_ProgressScope& theScope)
    {
        // The parallel loop has no cancel test of its own, so bodies not yet started are skipped
        // here.
        if (myContext.Status.WasCanceled()) {
            return;
        }
        // Opened before the triangulation test, so a body that needs no meshing takes up its unit
        // of progress as well.
        Base_ProgressScope aScope (theScope, 1.f);
        RunLogged ([&]() {
            // A stored triangulation coarser than the parameters ask for is meshed
            // again, so a meshed body is weighed under the claim too: another
            // occurrence may be replacing the triangulations of a shared body.
            ModelPrs_MeshingGuard::Claim aClaim (myContext.MeshingGuard, theBody.ToOCC());
            ModelAlgo_BRepMesher aMesher (myContext.Params.MeshParameters);
            if (aMesher.HoldsTriangulation (theBody)) {
                return;
            }
            aMesher.ProgressStatus() = myContext.Status;
            aMesher.BuildTriangulation (theBody);
        }, "BuildTriangulation for " + theRepresentation.Name (theBody).ToUTF8() + " exception [", "BuildTriangulation failure [",
           "BuildTriangulation exception [unknown]", __PRETTY_FUNCTION__, { 293, 295, 297 });
    }

    void PrecomputeViews()
    {
        // The cast yields a valid enumerator because Run has rejected modes outside 0..4.
        const ModelPrs_DisplayMode aMode = static_cast<ModelPrs_DisplayMode> (myContext.Params.DisplayMode);
        for (const ModelPrs_View3dObject& aView : myViews) {
            if (myContext.Status.WasCanceled()) {
                return;
            }
            if (aView.Impl() != nullptr) {
                Precompute (aView.Impl()->Object(), aMode);
            }
        }
    }

    ViewList        myViews;
    ApplierContext& myContext;
    const PathType& myPath;
    bool            myPrepared;
    bool            mySplit;
};

//! Hands the prepared objects of an occurrence to the host, at most once.
class RepDisplayer : public ModelData_Part::CombinedRepresentationVisitor, private Base_NoAssignment
{
public:
    // Holds references only: the view list, the context and the path must outlive the displayer.
    RepDisplayer (const ViewList& theViews, ApplierContext& theContext, const PathType& thePath)
        : myViews (theViews), myContext (theContext), myPath (thePath), myDone (false)
    {}

    using ModelData_Part::CombinedRepresentationVisitor::Visit;
    // The loop merely looks for a first non-null view; the Display call then gets the whole list,
    // null entries included. With views {null, A, B} there is one call with all three, not one for
    // A and one for B. If all views are null, nothing is displayed.
    void Visit (const ModelData_Representation& theRepresentation) override
    {
        if (myDone) {
            return;
        }
        // Set before the search, so a second representation of the part does not lead to another
        // Display call.
        myDone = true;
        for (const ModelPrs_View3dObject& aView : myViews) {
            if (myContext.Status.WasCanceled()) {
                return;
            }
            if (!aView.IsNull()) {
                myContext.Params.Displayer->Display (myViews, theRepresentation, myPath, myContext.Params.DisplayMode);
                return;
            }
        }
    }

private:
    const ViewList& myViews;
    ApplierContext& myContext;
    const PathType& myPath;
    bool            myDone;
};

// Prepares and displays an occurrence before starting the next, so Display calls follow the order
// of the list and come from the calling thread. Cancelling takes effect between occurrences and
// inside the preparation.
void RunSerial (const ModelG_WriterHelper::PartList& theOccurrences, ApplierContext& theContext, bool theSplit)
{
    for (const Occurrence& anOccurrence : theOccurrences) {
        if (theContext.Status.WasCanceled()) {
            return;
        }
        Base_ProgressScope aScope (theContext.Scope, 1.f);
        RepPreparator aPreparator (theContext, anOccurrence.second, theSplit);
        Accept (anOccurrence.first, aPreparator, theContext, &theContext.Status);
        // Refers to the list inside aPreparator, which therefore has to stay alive until the
        // display is done.
        RepDisplayer aDisplayer (aPreparator.Views(), theContext, anOccurrence.second);
        Accept (anOccurrence.first, aDisplayer, theContext, nullptr);
    }
}

// Token that travels through the pipeline. A null Item marks an empty token that the later stages
// let pass without work. Item points into the occurrence list, which outlives the pipeline.
struct PipelineData
{
    const Occurrence* Item = nullptr;
    ViewList          Views;
};

// Prepares different parts in parallel while no part is in preparation twice at once, since two
// occurrences of it would compute the same representations. For occurrences A, A, B the input
// stage sends the first A, defers the second and sends B. The deferred A goes out once the first
// has left the middle stage. Display calls can therefore come in another order than the list.
void RunPipeline (const ModelG_WriterHelper::PartList& theOccurrences, ApplierContext& theContext, bool theSplit)
{
    // Parts between the input stage and the end of the middle stage. Both stages change it, so
    // each access needs the context's mutex; aDeferred and aNext are used by the serial input
    // stage alone.
    std::unordered_set<ModelData_Part, Base_HandleHash, Base_HandleEqual> anInFlight;
    std::list<const Occurrence*> aDeferred;
    std::size_t aNext = 0;
    // Upper limit of tokens alive at once: with 8 threads, 8 * 1024 = 8192.
    const std::size_t aNbTokens = static_cast<std::size_t> (tbb::this_task_arena::max_concurrency()) * 1024;

    auto anInput = [&] (tbb::flow_control& theControl) -> PipelineData* {
        tbb::mutex::scoped_lock aLock (theContext.Mutex);
        while (aNext < theOccurrences.size()) {
            const Occurrence& anItem = theOccurrences[aNext++];
            // insert() reports false when the part is already in preparation; the occurrence then
            // waits in aDeferred.
            if (anInFlight.insert (anItem.first).second) {
                PipelineData* aToken = new PipelineData();
                aToken->Item = &anItem;
                return aToken;
            }
            aDeferred.push_back (&anItem);
        }
        // The only way to end the input: the list is used up and no occurrence waits. Tokens
        // already under way still run to the end.
        if (aDeferred.empty()) {
            theControl.stop();
            return nullptr;
        }
        // Reached only after the list is used up; takes the longest-waiting occurrence whose part
        // is free again.
        for (auto anIter = aDeferred.begin(); anIter != aDeferred.end(); ++anIter) {
            if (anInFlight.insert ((*anIter)->first).second) {
                PipelineData* aToken = new PipelineData();
                aToken->Item = *anIter;
                aDeferred.erase (anIter);
                return aToken;
            }
        }
        // Waiting inside this function would hold the mutex that the middle stage needs to release
        // a part, and stop() would lose the deferred occurrences. An empty token ends this call
        // and lets the pipeline ask again.
        return new PipelineData(); // nothing can go yet
    };

    auto aMiddle = [&] (PipelineData* theToken) -> PipelineData* {
        if (theToken == nullptr || theToken->Item == nullptr) {
            return theToken;
        }
        if (!theContext.Status.WasCanceled()) {
            Base_ProgressScope aScope (theContext.Scope, 1.f);
            RepPreparator aPreparator (theContext, theToken->Item->second, theSplit);
            Accept (theToken->Item->first, aPreparator, theContext, nullptr);
            // aPreparator dies at the end of this block, so the list moves into the token for the
            // output stage.
            theToken->Views = std::move (aPreparator.Views());
        }
        tbb::mutex::scoped_lock aLock (theContext.Mutex);
        // Must happen even after a cancel, when no preparation took place. Otherwise a deferred
        // occurrence of the same part would never become free and the input stage would send empty
        // tokens without end.
        anInFlight.erase (theToken->Item->first);
        return theToken;
    };

    auto anOutput = [&] (PipelineData* theToken) {
        // Takes ownership first, so the token is deleted on each way out, including empty and
        // cancelled ones.
        std::unique_ptr<PipelineData> aToken (theToken);
        if (!aToken || aToken->Item == nullptr || theContext.Status.WasCanceled()) {
            return;
        }
        RepDisplayer aDisplayer (aToken->Views, theContext, aToken->Item->second);
        Accept (aToken->Item->first, aDisplayer, theContext, nullptr);
    };

    // The output filter is serial, so the displayer is not called by two threads at the same time
    // within one run, although the calling thread may change from one call to the next.
    tbb::parallel_pipeline (aNbTokens,
        tbb::make_filter<void, PipelineData*> (tbb::filter_mode::serial_in_order, anInput)
      & tbb::make_filter<PipelineData*, PipelineData*> (tbb::filter_mode::parallel, aMiddle)
      & tbb::make_filter<PipelineData*, void> (tbb::filter_mode::serial_out_of_order, anOutput));
}

// The parameters are checked before the list, so a missing displayer or a bad mode throws even
// when there is nothing to display.
void Run (const ModelG_WriterHelper::PartList& theOccurrences, const DisplayParams& theParams, bool theConcurrent, bool theSplit)
{
    if (theParams.Displayer == nullptr) {
        throw Base_Exception ("ModelPrs_DisplayerApplier::Apply: no displayer given");
    }
    // Our interactive objects compute display modes 0 to 4 only.
    if (theParams.DisplayMode < ModelPrs_DM_Wireframe || theParams.DisplayMode > ModelPrs_DM_ShadedWithFeatureEdges) {
        throw Base_Exception ("ModelPrs_DisplayerApplier::Apply: display mode " + std::to_string (theParams.DisplayMode)
                              + " is out of range 0..4");
    }
    if (theOccurrences.empty()) {
        return;
    }
    ApplierContext aContext (theParams);
    // One unit per occurrence, matching the child scopes of 1 opened by both runners.
    aContext.Scope.SetRange (0, static_cast<double> (theOccurrences.size()));
    // A single occurrence gains nothing from the pipeline and runs serially, though its bodies may
    // still be meshed in parallel.
    if (theConcurrent && theOccurrences.size() >= 2) {
        RunPipeline (theOccurrences, aContext, theSplit);
    } else {
        RunSerial (theOccurrences, aContext, theSplit);
    }
}

// Filter for AccumulateParts that leaves out no element.
bool AcceptAll (const ModelData_SceneGraphElement&) { return true; }

}

ModelPrs_DisplayerApplier::RepresentationCache::~RepresentationCache() = default;

// Combines the element hashes in path order, so the order of the elements matters as well as which
// they are. An empty path gives 0.
std::uint64_t ModelPrs_DisplayerApplier::RepresentationCache::HashValue (const PathType& thePath)
{
    std::size_t aSeed = 0;
    for (const ModelData_SceneGraphElement& anElement : thePath) {
        boost::hash_combine (aSeed, Base_HandleHash() (anElement));
    }
    return static_cast<std::uint64_t> (aSeed);
}

// A null model gives an empty list, which still goes through the parameter checks in Run.
void ModelPrs_DisplayerApplier::Apply (const ModelData_Model& theModel, const DisplayParams& theParams,
                                       bool theConcurrent, bool theSplit)
{
    ModelG_WriterHelper::PartList anOccurrences;
    if (!theModel.IsNull()) {
        ModelG_WriterHelper::AccumulateParts (theModel, AcceptAll, anOccurrences);
    }
    Run (anOccurrences, theParams, theConcurrent, theSplit);
}

void ModelPrs_DisplayerApplier::Apply (const ModelData_SceneGraphElement& theElement, const DisplayParams& theParams,
                                       bool theConcurrent, bool theSplit)
{
    Apply (theElement, PathType(), theParams, theConcurrent, theSplit);
}

// thePath is the path of theElement's surroundings, from which the paths of the found parts are
// continued.
void ModelPrs_DisplayerApplier::Apply (const ModelData_SceneGraphElement& theElement, const PathType& thePath,
                                       const DisplayParams& theParams, bool theConcurrent, bool theSplit)
{
    ModelG_WriterHelper::PartList anOccurrences;
    if (!theElement.IsNull()) {
        ModelG_WriterHelper::AccumulateParts (theElement, thePath, AcceptAll, anOccurrences);
    }
    Run (anOccurrences, theParams, theConcurrent, theSplit);
}

// Collects the parts of all elements into one list before a single Run, so they share one progress
// range and a part found under two elements is not prepared twice at once. Null elements are
// skipped.
void ModelPrs_DisplayerApplier::Apply (const std::vector<ModelData_SceneGraphElement>& theElements, const PathType& thePath,
                                       const DisplayParams& theParams, bool theConcurrent, bool theSplit)
{
    ModelG_WriterHelper::PartList anOccurrences;
    for (const ModelData_SceneGraphElement& anElement : theElements) {
        if (!anElement.IsNull()) {
            ModelG_WriterHelper::AccumulateParts (anElement, thePath, AcceptAll, anOccurrences);
        }
    }
    Run (anOccurrences, theParams, theConcurrent, theSplit);
}

// A transformation other than identity is expressed by a temporary instance around the part, so it
// reaches the displayer through the occurrence's path. With identity the part is passed directly
// and its path has no such extra instance.
void ModelPrs_DisplayerApplier::Apply (const ModelData_Part& thePart, const ModelData_Transformation& theTransformation,
                                       const DisplayParams& theParams, bool theConcurrent, bool theSplit)
{
    if (theTransformation.IsIdentity()) {
        Apply (static_cast<const ModelData_SceneGraphElement&> (thePart), theParams, theConcurrent, theSplit);
        return;
    }
    const ModelData_Instance anInstance (thePart, theTransformation);
    Apply (static_cast<const ModelData_SceneGraphElement&> (anInstance), theParams, theConcurrent, theSplit);
}

ModelPrs_Displayer::~ModelPrs_Displayer() = default;

}
