#include "ModelPrs_OCCScenePresentationBuilder.hxx"

#include "ModelPrs_MeshingGuard.hxx"

#include <movri/ModelPrs_BodyGeometry.hxx>
#include <movri/ModelPrs_BRepRepresentationHelper.hxx>
#include <movri/ModelPrs_BRepRepGeometry.hxx>
#include <movri/ModelPrs_GeometryImpl.hxx>
#include <movri/ModelPrs_OCCHelper.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCSceneDisplayerDataVisitor.hxx>
#include <movri/ModelPrs_OCCSceneFlushDisplayerData.hxx>
#include <movri/ModelPrs_OCCSceneGeometryDisplayerData.hxx>
#include <movri/ModelPrs_OCCSceneNodeData.hxx>
#include <movri/ModelPrs_OCCSceneNodeDataManager.hxx>
#include <movri/ModelPrs_PolyRepGeometry.hxx>

#include <movri/core/Base_ProgressScope.hxx>
#include <movri/core/Base_Settings.hxx>
#include <movri/core/ModelAlgo_BRepMesher.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>

#include <oneapi/tbb/mutex.h>
#include <tbb/parallel_for.h>

#include <mutex>

namespace movri {
namespace internal {

namespace {

bool IsParallel()
{
    return Base_Settings::Default().BoolValue (0, true);
}

//! Builds the interactive object of one geometry displayer data.
class PresentationBuilder : public ModelPrs_GeometryImpl::Visitor
{
public:
    PresentationBuilder (ModelPrs_OCCSceneGeometryDisplayerData& theItem,
                         const Base_ProgressStatus&             theProgress,
                         Base_ProgressScope&                    theScope,
                         ModelPrs_OCCSceneBaseDisplayer&        theDisplayer)
        : DisplayMode (theItem.DisplayMode()), SelectionMode (theItem.SelectionMode()),
          VisibilityMode (theItem.VisibilityMode()),
          myItem (&theItem), myProgress (theProgress), myScope (&theScope), myDisplayer (&theDisplayer)
    {}

    // Every kind runs guarded: one element that fails is reported for its node
    // and the rest of the Update goes on.
    void VisitDrawingElement (const ModelPrs_Geometry&) override      { Ok = guarded ([this]() { create(); precompute(); }); }
    void VisitPMIGraphicalElement (const ModelPrs_Geometry&) override { Ok = guarded ([this]() { create(); precompute(); }); }
    void VisitMeasurement (const ModelPrs_Geometry&) override         { Ok = guarded ([this]() { create(); }); }
    void VisitPolyVertexSet (const ModelPrs_Geometry&) override       { Ok = guarded ([this]() { create(); precompute(); }); }

    void VisitPolyRepresentation (const ModelPrs_Geometry& theGeometry) override
    {
        Ok = guarded ([this, &theGeometry]() {
            Base_ProgressScope aScope (*myScope, -1.f);
            {
                Base_ProgressScope aComputeScope (aScope, 70.f);
                ModelPrs_PolyRepGeometry (theGeometry).Representation().Compute (myProgress);
            }
            if (myProgress.WasCanceled()) {
                reportCancel();
                return;
            }
            Base_ProgressScope aRest (aScope, -1.f);
            create();
            precompute();
        }, false);
    }

    void VisitBRepRepresentation (const ModelPrs_Geometry& theGeometry) override
    {
        Ok = guarded ([this, &theGeometry]() {
            ModelPrs_BRepRepGeometry aGeometry (theGeometry);
            const ModelData_BRepRepresentation& aRepresentation = aGeometry.Representation();
            Base_ProgressScope aScope (*myScope, -1.f);
            {
                Base_ProgressScope aComputeScope (aScope, 50.f);
                aRepresentation.Compute (myProgress);
            }
            if (myProgress.WasCanceled()) {
                reportCancel();
                return;
            }
            {
                Base_ProgressScope aMeshScope (aScope, 30.f);
                meshAll (aRepresentation, aGeometry.BRepMesherParameters(), aMeshScope);
            }
            if (myProgress.WasCanceled()) {
                reportCancel();
                return;
            }
            Base_ProgressScope aRest (aScope, -1.f);
            create();
            precompute();
        }, false);
    }

    void VisitBody (const ModelPrs_Geometry& theGeometry) override
    {
        Ok = guarded ([this, &theGeometry]() {
            ModelPrs_BodyGeometry aGeometry (theGeometry);
            Base_ProgressScope aScope (*myScope, -1.f);
            {
                Base_ProgressScope aBuildScope (aScope, 60.f);
                create();
                ModelPrs_OCCScenePresentationBuilder::BuildTriangulation (aGeometry.Body(), aGeometry.BRepMesherParameters(),
                                                                          myProgress, &aBuildScope,
                                                                          &myDisplayer->MeshingGuard());
            }
            if (myProgress.WasCanceled()) {
                reportCancel();
                return;
            }
            Base_ProgressScope aRest (aScope, -1.f);
            precompute();
        });
    }

    bool                                         Ok = true;
    boost::intrusive_ptr<ModelPrs_SceneNodeData> NodeData;
    std::int32_t                                 DisplayMode;
    std::int32_t                                 SelectionMode;
    std::int32_t                                 VisibilityMode;

private:
    //! Runs theF under the "PresentationBuilder" guard. With theNullFails, a
    //! manager that returned nothing counts as a failure too.
    template <typename F>
    bool guarded (const F& theF, bool theNullFails = true)
    {
        const bool isRun = ModelPrs_OCCHelper::logged_try_run ("PresentationBuilder", theF);
        return isRun && (!theNullFails || myCreated);
    }

    void create()
    {
        NodeData = myDisplayer->Backend()->NodeDataManager()->Create (myItem->Geometry(), myItem->Appearance(),
                                                                      myItem->Transformation(), myItem->ChangeNode());
        myCreated = static_cast<bool> (NodeData);
    }

    void precompute()
    {
        if (myProgress.WasCanceled() || !NodeData || NodeData->IsNull()) {
            return;
        }
        if (const auto* anOCCData = dynamic_cast<const ModelPrs_OCCSceneNodeData*> (NodeData.get())) {
            const Handle(AIS_InteractiveContext)& aContext = myDisplayer->Backend()->Context();
            PrecomputePresentation (anOCCData->Object(), DisplayMode,
                                    aContext.IsNull() ? Handle(Prs3d_Drawer)() : aContext->DefaultDrawer());
        }
    }

    void reportCancel()
    {
        myDisplayer->Backend()->NotifyNodeChanged (myItem->Node(), NodeChange_Canceled);
    }

    void meshAll (const ModelData_BRepRepresentation& theRepresentation,
                  const ModelAlgo_BRepMesherParameters& theParameters,
                  Base_ProgressScope& theScope)
    {
        const ModelData_BodyList aBodies = ModelData_ShapeFactory::CreateBodyList (theRepresentation.Get());
        const std::size_t aCount = aBodies.Size();
        if (aCount == 0) {
            return;
        }
        Base_ProgressScope aScope (theScope, -1.f);
        aScope.SetRange (0., static_cast<double> (aCount));
        const Base_ProgressStatus& aStatus = myProgress;
        ModelPrs_MeshingGuard& aGuard = myDisplayer->MeshingGuard();
        auto aMeshOne = [&aBodies, &theParameters, &aStatus, &aScope, &aGuard] (std::size_t theIndex) {
            Base_ProgressScope aBodyScope (aScope, 1.f);
            ModelPrs_OCCScenePresentationBuilder::BuildTriangulation (aBodies[theIndex], theParameters, aStatus, &aBodyScope,
                                                                      &aGuard);
        };
        if (aCount >= 2 && IsParallel()) {
            tbb::parallel_for (tbb::blocked_range<std::size_t> (0, aCount, 1),
                [&aMeshOne, &aStatus] (const tbb::blocked_range<std::size_t>& theRange) {
                    for (std::size_t i = theRange.begin(); i != theRange.end(); ++i) {
                        if (!aStatus.WasCanceled()) {
                            aMeshOne (i);
                        }
                    }
                });
        } else {
            for (std::size_t i = 0; i < aCount && !aStatus.WasCanceled(); ++i) {
                aMeshOne (i);
            }
        }
    }

private:
    ModelPrs_OCCSceneGeometryDisplayerData* myItem;
    Base_ProgressStatus                     myProgress;
    Base_ProgressScope*                     myScope;
    ModelPrs_OCCSceneBaseDisplayer*         myDisplayer;
    bool                                    myCreated = false;
};

//! Builds the displayer data of one item into the displayer's output list.
class DisplayerDataVisitor : public ModelPrs_OCCSceneDisplayerDataVisitor
{
public:
    DisplayerDataVisitor (ModelPrs_OCCSceneBaseDisplayer& theDisplayer,
                          ModelPrs_OCCSceneBaseDisplayer::OutputList& theOutput,
                          const Base_ProgressStatus& theProgress,
                          Base_ProgressScope& theScope)
        : myDisplayer (&theDisplayer), myOutput (&theOutput), myProgress (theProgress), myScope (&theScope) {}

    void Visit (ModelPrs_OCCSceneGeometryDisplayerData& theItem) override
    {
        build (theItem, *myScope);
    }

    //! Builds one geometry, reporting its progress within theScope.
    void build (ModelPrs_OCCSceneGeometryDisplayerData& theItem, Base_ProgressScope& theScope)
    {
        PresentationBuilder aBuilder (theItem, myProgress, theScope, *myDisplayer);
        ModelPrs_Geometry aGeometry = theItem.Geometry();
        if (!aGeometry.IsNull()) {
            static_cast<ModelPrs_GeometryImpl*> (aGeometry.Impl())->Accept (aBuilder);
        } else {
            aBuilder.Ok = false;
        }
        if (aBuilder.Ok && aBuilder.NodeData && !aBuilder.NodeData->IsNull()) {
            std::lock_guard<tbb::mutex> aLock (myOutputMutex);
            myOutput->push_back (ModelPrs_OCCSceneDataToDisplay {aBuilder.NodeData, aBuilder.DisplayMode,
                                                                  aBuilder.SelectionMode, aBuilder.VisibilityMode});
            return;
        }
        myDisplayer->Backend()->NotifyNodeChanged (theItem.Node(), aBuilder.Ok ? NodeChange_Displayed : NodeChange_Failed);
    }

    void Visit (ModelPrs_OCCSceneFlushDisplayerData& theItem) override
    {
        std::pair<bool, ModelPrs_OCCSceneFlushDisplayerData::DataVector> aResult = theItem.Get (myProgress);
        const ModelPrs_OCCSceneFlushDisplayerData::DataVector& aChildren = aResult.second;
        if (aChildren.empty()) {
            myDisplayer->Backend()->NotifyNodeChanged (theItem.Node(), aResult.first ? NodeChange_Computed : NodeChange_Failed);
            return;
        }
        Base_ProgressScope aScope (*myScope, -1.f);
        aScope.SetRange (0., static_cast<double> (aChildren.size()));
        auto aBuildChild = [this, &aChildren, &aScope] (std::size_t theIndex) {
            Base_ProgressScope aChildScope (aScope, 1.f);
            auto* aGeometryItem = dynamic_cast<ModelPrs_OCCSceneGeometryDisplayerData*> (aChildren[theIndex].get());
            if (aGeometryItem == nullptr) {
                return;  // nested flush requests wait for a later update
            }
            if (myProgress.WasCanceled()) {
                myDisplayer->Backend()->NotifyNodeChanged (aGeometryItem->Node(), NodeChange_Canceled);
                return;
            }
            build (*aGeometryItem, aChildScope);
        };
        if (aChildren.size() >= 2 && IsParallel()) {
            tbb::parallel_for (tbb::blocked_range<std::size_t> (0, aChildren.size(), 1),
                [this, &aBuildChild] (const tbb::blocked_range<std::size_t>& theRange) {
                    for (std::size_t i = theRange.begin(); i != theRange.end(); ++i) {
                        if (!myProgress.WasCanceled()) {
                            aBuildChild (i);
                        }
                    }
                });
        } else {
            for (std::size_t i = 0; i < aChildren.size() && !myProgress.WasCanceled(); ++i) {
                aBuildChild (i);
            }
        }
    }

private:
    ModelPrs_OCCSceneBaseDisplayer*             myDisplayer;
    ModelPrs_OCCSceneBaseDisplayer::OutputList* myOutput;
    Base_ProgressStatus                         myProgress;
    Base_ProgressScope*                         myScope;
    tbb::mutex                                  myOutputMutex;
};

}

void ModelPrs_OCCScenePresentationBuilder::Visit (ModelPrs_OCCSceneBaseDisplayer&                             theDisplayer,
                                                  const boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>& theItem,
                                                  ModelPrs_OCCSceneBaseDisplayer::OutputList&                 theOutput,
                                                  const Base_ProgressStatus&                                  theProgress,
                                                  Base_ProgressScope&                                         theScope)
{
    DisplayerDataVisitor aVisitor (theDisplayer, theOutput, theProgress, theScope);
    theItem->Accept (aVisitor);
}

bool ModelPrs_OCCScenePresentationBuilder::BuildTriangulation (const ModelData_Body&                 theBody,
                                                               const ModelAlgo_BRepMesherParameters& theParameters,
                                                               const Base_ProgressStatus&            theStatus,
                                                               Base_ProgressScope*                   theScope,
                                                               ModelPrs_MeshingGuard*                theGuard)
{
    return ModelPrs_OCCHelper::logged_try_run ("BuildTriangulation", [&theBody, &theParameters, &theStatus, theScope, theGuard]() {
        // A stored triangulation coarser than the parameters ask for is meshed
        // again, so a meshed body is weighed under the claim too: a body sharing
        // these faces may be replacing their triangulations meanwhile.
        std::unique_ptr<ModelPrs_MeshingGuard::Claim> aClaim;
        if (theGuard != nullptr) {
            aClaim.reset (new ModelPrs_MeshingGuard::Claim (*theGuard, theBody.ToOCC()));
        }
        ModelAlgo_BRepMesher aMesher (theParameters);
        if (!aMesher.HoldsTriangulation (theBody)) {
            aMesher.ProgressStatus() = theStatus;
            if (theScope != nullptr) {
                aMesher.BuildTriangulation (theBody, *theScope);
            } else {
                aMesher.BuildTriangulation (theBody);
            }
        }
        // The presentation draws with these normals: computed here, bodies build
        // side by side, rather than while their objects are shown one by one.
        if (!theStatus.WasCanceled()) {
            ModelPrs_BRepRepresentationHelper::ComputeMissingNormals (theBody.ToOCC());
        }
    });
}

}
}
