#include "SceneBackendFixture.hxx"

#include <movri/ModelPrs_OCCInteractiveObjectOwner.hxx>

#include <AIS_MultipleConnectedInteractive.hxx>
#include <AIS_Shape.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <PrsMgr_Presentations.hxx>

#include <cmath>

using namespace backendtest;

namespace {

typedef boost::intrusive_ptr<ModelPrs_SceneNodeData> NodeData;

Handle(AIS_InteractiveObject) ShapeObject (double theSize)
{
    return new AIS_Shape (BRepPrimAPI_MakeBox (theSize, theSize, theSize).Shape());
}

ModelPrs_OCCSceneNodeData& OCC (const NodeData& theData)
{
    return static_cast<ModelPrs_OCCSceneNodeData&> (*theData);
}

bool IsTranslation (const Handle(AIS_InteractiveObject)& theObject, const gp_XYZ& theTranslation)
{
    return theObject->LocalTransformation().TranslationPart().IsEqual (theTranslation, 1e-12);
}

bool IsIdentity (const gp_Trsf& theTrsf)
{
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            if (std::abs (theTrsf.Value (r, c) - (r == c ? 1.0 : 0.0)) > 1e-12) {
                return false;
            }
        }
    }
    return true;
}

}

// Instances of one prototype show the same object; instances of two do not.
TEST (ModelPrs_OCCSceneNodeData, InstancesAndEquality)
{
    const NodeData aProto1 (new ModelPrs_OCCSceneNodeData (ShapeObject (1.0)));
    const NodeData aProto2 (new ModelPrs_OCCSceneNodeData (ShapeObject (2.0)));
    const NodeData anEmpty (new ModelPrs_OCCSceneNodeData (Handle(AIS_InteractiveObject)()));
    const NodeData anInst1a = aProto1->CreateInstance (Translation (1, 0, 0));
    const NodeData anInst1b = aProto1->CreateInstance (Translation (0, 2, 0));
    const NodeData anInst2  = aProto2->CreateInstance (Translation (0, 0, 3));
    ASSERT_TRUE (anInst1a && anInst1b && anInst2);

    struct Case { const char* Name; NodeData A, B; bool Equal; };
    const Case aCases[] = {
        {"two instances of one prototype", anInst1a, anInst1b, true},
        {"instance and its prototype",     anInst1a, aProto1,  true},
        {"prototype and its instance",     aProto1,  anInst1a, true},
        {"instances of two prototypes",    anInst1a, anInst2,  false},
        {"instance and another prototype", anInst1a, aProto2,  false},
        {"two prototypes",                 aProto1,  aProto2,  false},
        {"one object",                     aProto1,  aProto1,  true},
        {"two empty data",                 anEmpty,  NodeData (new ModelPrs_OCCSceneNodeData (Handle(AIS_InteractiveObject)())), true},
        {"empty and not",                  anEmpty,  aProto1,  false},
        {"not and empty",                  anInst1a, anEmpty,  false},
    };
    for (const Case& aCase : aCases) {
        EXPECT_EQ (aCase.A->IsEqual (*aCase.B), aCase.Equal) << aCase.Name;
    }

    // Each instance carries its own placement, on its own object.
    EXPECT_TRUE (IsTranslation (OCC (anInst1a).Object(), gp_XYZ (1, 0, 0)));
    EXPECT_TRUE (IsTranslation (OCC (anInst1b).Object(), gp_XYZ (0, 2, 0)));
    EXPECT_TRUE (OCC (anInst1a).Transformation() == Translation (1, 0, 0));
    EXPECT_FALSE (OCC (anInst1a).Manager());
    EXPECT_FALSE (OCC (aProto1).Object()->HasTransformation());

    // A later move replaces the placement.
    anInst1a->SetTransformation (Translation (0, 0, 9));
    EXPECT_TRUE (IsTranslation (OCC (anInst1a).Object(), gp_XYZ (0, 0, 9)));
}

// The instance of a multiple connected prototype is a new outer object with a
// single child that copies the prototype's tree.
TEST (ModelPrs_OCCSceneNodeData, InstanceOfAMultipleConnectedPrototype)
{
    Handle(AIS_MultipleConnectedInteractive) anAssembly = new AIS_MultipleConnectedInteractive();
    anAssembly->Connect (ShapeObject (1.0));
    anAssembly->Connect (ShapeObject (2.0));
    const NodeData aProto (new ModelPrs_OCCSceneNodeData (anAssembly));
    const NodeData anInstance = aProto->CreateInstance (Translation (3, 4, 5));
    ASSERT_TRUE (anInstance);

    Handle(AIS_MultipleConnectedInteractive) anOuter = Handle(AIS_MultipleConnectedInteractive)::DownCast (OCC (anInstance).Object());
    ASSERT_FALSE (anOuter.IsNull());
    EXPECT_NE (anOuter, anAssembly);
    ASSERT_EQ (anOuter->Children().Size(), 1);
    const Handle(AIS_InteractiveObject) aChild (dynamic_cast<AIS_InteractiveObject*> (anOuter->Children().First().get()));
    ASSERT_FALSE (aChild.IsNull());
    // This library keeps the whole placement on the outer object (the child at
    // the identity), so a move replaces the placement instead of stacking on it.
    EXPECT_TRUE (IsIdentity (aChild->LocalTransformation()));
    EXPECT_TRUE (IsTranslation (anOuter, gp_XYZ (3, 4, 5)));
    EXPECT_TRUE (OCC (anInstance).Transformation() == Translation (3, 4, 5));
    anInstance->SetTransformation (Translation (0, 1, 0));
    EXPECT_TRUE (IsTranslation (anOuter, gp_XYZ (0, 1, 0)));
    EXPECT_TRUE (IsIdentity (aChild->LocalTransformation()));
}

// The owner record leads from the object to its node, and goes with Remove;
// operations on empty data change nothing.
TEST (ModelPrs_OCCSceneNodeData, OwnerRecordAndEmptyData)
{
    ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
    const NodeData aData (new ModelPrs_OCCSceneNodeData (ShapeObject (1.0)));
    EXPECT_EQ (aData->SceneNode(), nullptr);
    aData->SetSceneNode (aNode);
    EXPECT_EQ (aData->SceneNode(), aNode.Impl());
    aData->SetSceneNode (ModelPrs_SceneNode());  // a null node leaves the record
    EXPECT_EQ (aData->SceneNode(), aNode.Impl());
    aData->Remove();
    EXPECT_EQ (aData->SceneNode(), nullptr);
    EXPECT_TRUE (OCC (aData).Object()->GetOwner().IsNull());

    const NodeData anEmpty (new ModelPrs_OCCSceneNodeData (Handle(AIS_InteractiveObject)()));
    EXPECT_TRUE (anEmpty->IsNull());
    anEmpty->SetTransformation (Translation (1, 0, 0));
    anEmpty->SetSceneNode (aNode);
    anEmpty->Invalidate();
    anEmpty->Remove();
    EXPECT_EQ (anEmpty->SceneNode(), nullptr);
    EXPECT_TRUE (OCC (anEmpty).Transformation().IsIdentity());
    EXPECT_FALSE (aNode.Impl()->Data());
}

// Create with nothing to build leaves the node alone; the last Remove of a
// shared entry erases it, and the next Create builds anew.
TEST_F (SceneBackendTest, ManagerEntriesLiveFromFirstCreateToLastRemove)
{
    ModelPrs_OCCSceneNodeDataManager& aManager = *myBackend->NodeDataManager();
    ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
    EXPECT_FALSE (aManager.Create (ModelPrs_Geometry(), ModelData_Appearance(), ModelData_Transformation(), aNode));
    EXPECT_FALSE (aNode.Impl()->Data());
    EXPECT_EQ (aManager.Size(), 0u);

    const ModelPrs_Geometry aGeometry = BoxGeometry (1.0);
    ModelPrs_SceneNode aNode1 (Base_PublicObject::initialized{});
    ModelPrs_SceneNode aNode2 (Base_PublicObject::initialized{});
    const NodeData aData1 = aManager.Create (aGeometry, ColorAppearance (1.f, 0.f, 0.f), Translation (1, 0, 0), aNode1);
    const NodeData aData2 = aManager.Create (aGeometry, ColorAppearance (1.f, 0.f, 0.f), Translation (2, 0, 0), aNode2);
    ASSERT_TRUE (aData1 && aData2);
    EXPECT_EQ (aNode1.Impl()->Data(), aData1);
    EXPECT_EQ (aData1->SceneNode(), aNode1.Impl());
    EXPECT_EQ (aManager.Users (aGeometry, ColorAppearance (1.f, 0.f, 0.f)), 2u);
    const Handle(AIS_InteractiveObject) aFirstBuild = PrototypeObjectOf (aNode1);
    EXPECT_EQ (PrototypeObjectOf (aNode2), aFirstBuild);

    aData1->Remove();
    EXPECT_EQ (aManager.Users (aGeometry, ColorAppearance (1.f, 0.f, 0.f)), 1u);
    aData2->Remove();
    EXPECT_EQ (aManager.Size(), 0u);
    aData2->Remove();  // unknown now: nothing
    EXPECT_EQ (aManager.Size(), 0u);

    ModelPrs_SceneNode aNode3 (Base_PublicObject::initialized{});
    ASSERT_TRUE (aManager.Create (aGeometry, ColorAppearance (1.f, 0.f, 0.f), ModelData_Transformation(), aNode3));
    EXPECT_NE (PrototypeObjectOf (aNode3), aFirstBuild);
    EXPECT_EQ (aManager.Users (aGeometry, ColorAppearance (1.f, 0.f, 0.f)), 1u);
    aNode3.Impl()->Data()->Remove();
}

// UpdateAppearance moves an entry to a new key, keeping users and prototype.
// When the new key is taken already, the re-coloured single-user prototype
// leaves the cache with its data: no entry is left whose object shows another
// colour than its key, and the other entry keeps its count.
TEST_F (SceneBackendTest, ManagerUpdateAppearanceMovesTheEntry)
{
    ModelPrs_OCCSceneNodeDataManager& aManager = *myBackend->NodeDataManager();
    const ModelPrs_Geometry aGeometry = BoxGeometry (1.0);
    const ModelData_Appearance aRed = ColorAppearance (1.f, 0.f, 0.f);
    const ModelData_Appearance aGreen = ColorAppearance (0.f, 1.f, 0.f);
    const ModelData_Appearance aBlue = ColorAppearance (0.f, 0.f, 1.f);
    ModelPrs_SceneNode aRedNode (Base_PublicObject::initialized{});
    ModelPrs_SceneNode aGreenNode (Base_PublicObject::initialized{});
    const NodeData aRedData = aManager.Create (aGeometry, aRed, ModelData_Transformation(), aRedNode);
    const NodeData aGreenData = aManager.Create (aGeometry, aGreen, ModelData_Transformation(), aGreenNode);
    const NodeData aRedPrototype = aManager.Prototype (aGeometry, aRed);
    const NodeData aGreenPrototype = aManager.Prototype (aGeometry, aGreen);

    aManager.UpdateAppearance (aRedData, aBlue);
    EXPECT_EQ (aManager.Size(), 2u);
    EXPECT_EQ (aManager.Users (aGeometry, aRed), 0u);
    EXPECT_EQ (aManager.Users (aGeometry, aBlue), 1u);
    EXPECT_EQ (aManager.Prototype (aGeometry, aBlue), aRedPrototype);
    // As the appearance event does: the data then carry the new appearance.
    OCC (aRedData).SetAppearance (aBlue);

    aManager.UpdateAppearance (aRedData, aGreen);
    EXPECT_EQ (aManager.Size(), 1u);
    EXPECT_EQ (aManager.Users (aGeometry, aBlue), 0u);
    EXPECT_EQ (aManager.Users (aGeometry, aGreen), 1u);
    EXPECT_EQ (aManager.Prototype (aGeometry, aGreen), aGreenPrototype);
    OCC (aRedData).SetAppearance (aGreen);

    aRedData->Remove();  // outside the cache now: the green entry keeps its one user
    EXPECT_EQ (aManager.Users (aGeometry, aGreen), 1u);
    aGreenData->Remove();
    EXPECT_EQ (aManager.Size(), 0u);
}

// Invalidating an instance marks it and the shared prototype; while the
// instance is still marked, a second call does not reach the prototype. (The
// prototype is never displayed itself: its marks count hidden presentations.)
TEST_F (SceneBackendTest, InvalidateMarksTheSharedPrototypeOnce)
{
    Attach();
    ModelPrs_SceneNode aNode = AddGeometryNode (myRoot, BoxGeometry (1.0));
    UpdateAndWait();
    ASSERT_TRUE (IsDisplayed (aNode));

    std::lock_guard<std::recursive_mutex> aLock (myBackend->Mutex());
    const NodeData aData = aNode.Impl()->Data();
    const Handle(AIS_InteractiveObject) anInstance = DataOf (aNode)->Object();
    const Handle(AIS_InteractiveObject) aPrototype = PrototypeObjectOf (aNode);
    ASSERT_FALSE (aPrototype->Presentations().IsEmpty());
    EXPECT_FALSE (anInstance->ToBeUpdated (false));
    EXPECT_FALSE (aPrototype->ToBeUpdated (true));

    aData->Invalidate();
    EXPECT_TRUE (anInstance->ToBeUpdated (false));
    EXPECT_TRUE (aPrototype->ToBeUpdated (true));

    // Bring the prototype up to date; the instance stays marked.
    for (PrsMgr_Presentations::Iterator anIt (aPrototype->Presentations()); anIt.More(); anIt.Next()) {
        Context()->MainPrsMgr()->Update (aPrototype, anIt.Value()->Mode());
    }
    ASSERT_FALSE (aPrototype->ToBeUpdated (true));
    aData->Invalidate();
    EXPECT_FALSE (aPrototype->ToBeUpdated (true));

    // The manager marks the prototype itself.
    myBackend->NodeDataManager()->Invalidate (aData);
    EXPECT_TRUE (aPrototype->ToBeUpdated (true));
}
