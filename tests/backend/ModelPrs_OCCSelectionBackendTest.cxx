/*
 * Drives selection through the manager and checks it from three sides: the selection read back
 * from the backend, the owners selected in the OCCT context, and what a registered observer was
 * told. Each manager call is followed by Wait before anything is read, because the backend applies
 * requests on its own thread. Selections are maps from node to sub-shapes, where an empty list
 * stands for the whole node. The pick filters are tested twice, first installed as masks on a
 * displayed cylinder, then alone on hand-made owners.
 */
#include "SceneBackendFixture.hxx"

#include <movri/ModelPrs_MixedSelectBrepOwner.hxx>
#include <movri/ModelPrs_OCCCircularEdgeFilter.hxx>
#include <movri/ModelPrs_OCCPlanarFaceFilter.hxx>
#include <movri/ModelPrs_OCCRevolFaceFilter.hxx>
#include <movri/ModelPrs_Selection.hxx>
#include <movri/ModelPrs_SelectionChangesObserver.hxx>
#include <movri/ModelPrs_SelectionFilterType.hxx>
#include <movri/ModelPrs_SelectionImpl.hxx>
#include <movri/ModelPrs_SelectionManager.hxx>
#include <movri/ModelPrs_SelectionMode.hxx>

#include <movri/core/ModelData_ShapeFactory.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <SelectMgr_AndOrFilter.hxx>
#include <SelectMgr_Selection.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <Select3D_SensitiveEntity.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gce_MakeCirc.hxx>
#include <gp_Ax2.hxx>

using namespace backendtest;

namespace {

// The body is built straight from theShape, so its sub-shapes share their TShape with those the
// test takes from the same shape. HasShape relies on that.
ModelPrs_Geometry BodyGeometry (const TopoDS_Shape& theShape)
{
    ModelData_Body aBody = ModelData_Body::Create (theShape);
    ModelData_BRepRepresentation aRepresentation (aBody);
    return ModelPrs_GeometryFactory::Instance()->Create (aBody, aRepresentation, ModelAlgo_BRepMesherParameters());
}

// theIndex counts from 1 in the order the map first meets each sub-shape. A shared sub-shape is
// listed once: a box has 12 edges here, although each one belongs to two faces.
TopoDS_Shape SubShape (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType, int theIndex)
{
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes (theShape, theType, aMap);
    return aMap.FindKey (theIndex);
}

//! The node's sub-shapes in a read-back selection; -1 when the node is not
//! in it, 0 when it is selected as a whole.
int ShapeCount (const ModelPrs_Selection& theSelection, const ModelPrs_SceneNode& theNode)
{
    // A null selection is a normal result, as after DeselectAll, and must be caught before Impl()
    // is used.
    if (theSelection.IsNull()) {
        return -1;
    }
    auto anIt = theSelection.Impl()->Map().find (theNode);
    return anIt == theSelection.Impl()->Map().end() ? -1 : static_cast<int> (anIt->second.size());
}

bool HasShape (const ModelPrs_Selection& theSelection, const ModelPrs_SceneNode& theNode, const TopoDS_Shape& theShape)
{
    if (theSelection.IsNull()) {
        return false;
    }
    auto anIt = theSelection.Impl()->Map().find (theNode);
    if (anIt == theSelection.Impl()->Map().end()) {
        return false;
    }
    for (const ModelData_Shape& aShape : anIt->second) {
        // Only the TShape is compared, so a face still matches when the read-back copy has another
        // location or orientation, as can happen with a translated node.
        if (aShape.ToOCC().TShape() == theShape.TShape()) {
            return true;
        }
    }
    return false;
}

// Repeated appends for one node gather under a single map entry, so {aFace1, anEdge} gives one
// node with two shapes.
ModelPrs_Selection SubShapeSelection (const ModelPrs_SceneNode& theNode, std::initializer_list<TopoDS_Shape> theShapes)
{
    ModelPrs_Selection aSelection (Base_PublicObject::initialized{});
    for (const TopoDS_Shape& aShape : theShapes) {
        aSelection.Append (theNode, ModelData_ShapeFactory::Create (aShape));
    }
    return aSelection;
}

// Appending the node without a shape leaves its list empty, which ShapeCount reports as 0.
ModelPrs_Selection NodeSelection (const ModelPrs_SceneNode& theNode)
{
    ModelPrs_Selection aSelection (Base_PublicObject::initialized{});
    aSelection.Append (theNode);
    return aSelection;
}

//! Counts the manager's notifications and keeps the last one.
struct ManagerObserver : public ModelPrs_SelectionChangesObserver
{
    void SelectionChangedByScene (const ModelPrs_Selection&, const ModelPrs_Selection&, const ModelPrs_Selection&) override {}
    void SelectionChangedByManager (const ModelPrs_Selection& theCurrent, const ModelPrs_Selection& theAdded,
                                    const ModelPrs_Selection& theRemoved) override
    {
        // Notifications may arrive on another thread, so the tests take this same mutex before
        // they read the fields.
        std::lock_guard<std::mutex> aLock (Mutex);
        ++Count;
        Current = theCurrent;
        Added   = theAdded;
        Removed = theRemoved;
    }
    std::mutex         Mutex;
    int                Count = 0;
    // Overwritten by each notification, not accumulated: Added and Removed describe the last
    // change only.
    ModelPrs_Selection Current, Added, Removed;
};

class SelectionBackendTest : public SceneBackendTest
{
protected:
    ModelPrs_Selection ReadBack() { return myBackend->SelectionBackend()->Selection(); }

    //! The B-rep owners of one shape type among the active selections of a node's object.
    std::vector<Handle(StdSelect_BRepOwner)> Owners (const ModelPrs_SceneNode& theNode, TopAbs_ShapeEnum theType)
    {
        // Reads the object's live selections, so a caller that could overlap with the worker has
        // to hold the backend's mutex.
        std::vector<Handle(StdSelect_BRepOwner)> anOwners;
        const Handle(AIS_InteractiveObject) anObject = DataOf (theNode)->Object();
        for (SelectMgr_SequenceOfSelection::Iterator aSel (anObject->Selections()); aSel.More(); aSel.Next()) {
            // An object can keep selections computed for modes that are no longer active; their
            // owners cannot be picked and are left out.
            if (aSel.Value()->GetSelectionState() != SelectMgr_SOS_Activated) {
                continue;
            }
            for (NCollection_Vector<Handle(SelectMgr_SensitiveEntity)>::Iterator anIt (aSel.Value()->Entities()); anIt.More(); anIt.Next()) {
                Handle(StdSelect_BRepOwner) anOwner = Handle(StdSelect_BRepOwner)::DownCast (anIt.Value()->BaseSensitive()->OwnerId());
                // DownCast gives a null handle for an owner of another class. Several sensitive
                // entities may share one owner, so each owner is added only once.
                if (!anOwner.IsNull() && anOwner->HasShape() && anOwner->Shape().ShapeType() == theType
                    && std::find (anOwners.begin(), anOwners.end(), anOwner) == anOwners.end()) {
                    anOwners.push_back (anOwner);
                }
            }
        }
        return anOwners;
    }
};

}

// Faces and edges of a B-rep body, selected, deselected and replaced through
// the selection manager: the context's owners follow and the read-back names
// exactly the sub-shapes asked for.
TEST_F (SelectionBackendTest, SubShapesOfABodyThroughTheSelectionManager)
{
    Attach();
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1.0, 2.0, 3.0).Shape();
    ModelPrs_SceneNode aNode = AddGeometryNode (myRoot, BodyGeometry (aBox));
    // Combining two enumerators with | gives an integer, hence the cast back to the enum type.
    aNode.SetSelectionMode (static_cast<ModelPrs_SelectionMode> (ModelPrs_SM_Face | ModelPrs_SM_Edge));
    aNode.SetTransformation (Translation (4, 0, 0));
    UpdateAndWait();
    // Stops the test here if nothing is displayed, since the node's data is dereferenced next.
    ASSERT_TRUE (IsDisplayed (aNode));
    // Face | edge bits activate OCCT modes 2 and 4 on the displayed instance.
    const Handle(AIS_InteractiveObject) anObject = DataOf (aNode)->Object();
    TColStd_ListOfInteger anActive;
    Context()->ActivatedModes (anObject, anActive);
    EXPECT_TRUE (std::find (anActive.begin(), anActive.end(), 2) != anActive.end());
    EXPECT_TRUE (std::find (anActive.begin(), anActive.end(), 4) != anActive.end());
    // Mode 0 selects the object as a whole, and the node bit was not asked for.
    EXPECT_TRUE (std::find (anActive.begin(), anActive.end(), 0) == anActive.end());

    ManagerObserver anObserver;
    ModelPrs_SelectionManager& aManager = myBackend->SelectionManager();
    // Registered before the first request, so Count starts with it. The observer is a local object
    // and must be unregistered before the test returns.
    aManager.Register (anObserver);

    const TopoDS_Shape aFace1 = SubShape (aBox, TopAbs_FACE, 1);
    const TopoDS_Shape aFace2 = SubShape (aBox, TopAbs_FACE, 2);
    const TopoDS_Shape anEdge = SubShape (aBox, TopAbs_EDGE, 5);

    aManager.Select (SubShapeSelection (aNode, {aFace1, anEdge}));
    myBackend->Wait();
    ModelPrs_Selection aRead = ReadBack();
    EXPECT_EQ (ShapeCount (aRead, aNode), 2);
    EXPECT_TRUE (HasShape (aRead, aNode, aFace1));
    EXPECT_TRUE (HasShape (aRead, aNode, anEdge));
    // The context holds one selected owner per sub-shape, here the face and the edge.
    EXPECT_EQ (Context()->NbSelected(), 2);

    // Selecting a selected face again does not toggle it off.
    aManager.Select (SubShapeSelection (aNode, {aFace1}));
    myBackend->Wait();
    // Still the face and the edge; a toggle would have left 1.
    EXPECT_EQ (ShapeCount (ReadBack(), aNode), 2);

    aManager.Deselect (SubShapeSelection (aNode, {aFace1}));
    myBackend->Wait();
    aRead = ReadBack();
    EXPECT_EQ (ShapeCount (aRead, aNode), 1);
    EXPECT_TRUE (HasShape (aRead, aNode, anEdge));
    {
        std::lock_guard<std::mutex> aLock (anObserver.Mutex);
        // One notification for each of the three requests so far: the first Select, the repeated
        // one that changed nothing, and the Deselect.
        EXPECT_EQ (anObserver.Count, 3);
        EXPECT_TRUE (HasShape (anObserver.Removed, aNode, aFace1));
        EXPECT_TRUE (HasShape (anObserver.Current, aNode, anEdge));
    }

    // Setting what was last notified changes nothing.
    aManager.SetSelection (ReadBack());
    myBackend->Wait();
    aRead = ReadBack();
    EXPECT_EQ (ShapeCount (aRead, aNode), 1);
    EXPECT_TRUE (HasShape (aRead, aNode, anEdge));

    // Setting another selection deselects what it lacks and selects the rest.
    aManager.SetSelection (SubShapeSelection (aNode, {aFace2}));
    myBackend->Wait();
    aRead = ReadBack();
    EXPECT_EQ (ShapeCount (aRead, aNode), 1);
    EXPECT_TRUE (HasShape (aRead, aNode, aFace2));
    {
        std::lock_guard<std::mutex> aLock (anObserver.Mutex);
        // The replacement arrives as one notification that carries both sides: the new face in
        // Added and the dropped edge in Removed.
        EXPECT_TRUE (HasShape (anObserver.Added, aNode, aFace2));
        EXPECT_TRUE (HasShape (anObserver.Removed, aNode, anEdge));
    }

    // A shape that belongs to no owner of the node changes nothing.
    const TopoDS_Shape aForeign = SubShape (BRepPrimAPI_MakeBox (1.0, 1.0, 1.0).Shape(), TopAbs_FACE, 1);
    aManager.Select (SubShapeSelection (aNode, {aForeign}));
    myBackend->Wait();
    // The one shape left is aFace2 from the step before.
    EXPECT_EQ (ShapeCount (ReadBack(), aNode), 1);

    aManager.DeselectAll();
    myBackend->Wait();
    EXPECT_TRUE (ReadBack().IsNull());
    // anObserver is destroyed at the end of this scope, so the manager must let go of it first.
    aManager.Unregister();
}

// A whole-object selection gives way to a face of it, and back.
TEST_F (SelectionBackendTest, AFaceReplacesTheWholeNodeSelection)
{
    Attach();
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1.0, 1.0, 1.0).Shape();
    ModelPrs_SceneNode aNode = AddGeometryNode (myRoot, BodyGeometry (aBox));
    aNode.SetSelectionMode (static_cast<ModelPrs_SelectionMode> (ModelPrs_SM_Node | ModelPrs_SM_Face));
    UpdateAndWait();
    ModelPrs_SelectionManager& aManager = myBackend->SelectionManager();
    const Handle(AIS_InteractiveObject) anObject = DataOf (aNode)->Object();
    // Checks the count as well as the global owner: a face selected next to the whole object would
    // give 2. The null test comes before IsSelected so that a missing owner fails the check
    // instead of being passed on.
    auto anOnlyTheWholeIsSelected = [&]() {
        std::lock_guard<std::recursive_mutex> aLock (myBackend->Mutex());
        const Handle(SelectMgr_EntityOwner) aGlobal = anObject->GlobalSelOwner();
        return Context()->NbSelected() == 1 && !aGlobal.IsNull() && Context()->IsSelected (aGlobal);
    };

    aManager.Select (NodeSelection (aNode));
    myBackend->Wait();
    EXPECT_TRUE (anOnlyTheWholeIsSelected());

    const TopoDS_Shape aFace = SubShape (aBox, TopAbs_FACE, 3);
    // Select adds to a selection, yet here the whole-node entry has to go: afterwards one owner is
    // selected and one shape read back.
    aManager.Select (SubShapeSelection (aNode, {aFace}));
    myBackend->Wait();
    const ModelPrs_Selection aRead = ReadBack();
    EXPECT_EQ (ShapeCount (aRead, aNode), 1);
    EXPECT_TRUE (HasShape (aRead, aNode, aFace));
    EXPECT_EQ (Context()->NbSelected(), 1);

    // The way back uses SetSelection, so the face is dropped because the new selection lacks it.
    aManager.SetSelection (NodeSelection (aNode));
    myBackend->Wait();
    EXPECT_TRUE (anOnlyTheWholeIsSelected());
}

// A node selectable as a whole and by faces (Node | Face), selected as a whole
// through the manager, reads back (and is notified) as the whole node, not as
// one of its faces, although its owner reports faces again after the toggle.
TEST_F (SelectionBackendTest, AWholeNodeSelectionReadsBackAsTheWholeNode)
{
    Attach();
    ModelPrs_SceneNode aNode = AddGeometryNode (myRoot, BodyGeometry (BRepPrimAPI_MakeBox (1.0, 1.0, 1.0).Shape()));
    aNode.SetSelectionMode (static_cast<ModelPrs_SelectionMode> (ModelPrs_SM_Node | ModelPrs_SM_Face));
    UpdateAndWait();
    ManagerObserver anObserver;
    myBackend->SelectionManager().Register (anObserver);
    myBackend->SelectionManager().Select (NodeSelection (aNode));
    myBackend->Wait();
    // Here 0 means the node is present as a whole; 1 would mean a face was read back, and -1 that
    // the node is missing.
    EXPECT_EQ (ShapeCount (ReadBack(), aNode), 0);
    {
        std::lock_guard<std::mutex> aLock (anObserver.Mutex);
        EXPECT_EQ (ShapeCount (anObserver.Current, aNode), 0);
    }
    myBackend->SelectionManager().Unregister();
}

// The pick filters on the owners of a displayed cylinder, installed through
// the selection manager: each mask lets through exactly the owners its
// filters accept (the context ORs them), and no mask lets everything through.
TEST_F (SelectionBackendTest, PickFiltersAcceptAndRefuseTheOwnersOfABody)
{
    Attach();
    // Its three faces are the side and two planar caps; its three edges are two circles and the
    // straight seam. That covers each outcome the filters can give.
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (1.0, 2.0).Shape();
    ModelPrs_SceneNode aNode = AddGeometryNode (myRoot, BodyGeometry (aCylinder));
    aNode.SetSelectionMode (static_cast<ModelPrs_SelectionMode> (ModelPrs_SM_Face | ModelPrs_SM_Edge));
    // Moves the displayed object away from the origin, so the filters are asked about a node with
    // a transformation.
    aNode.SetTransformation (Translation (0, 0, 7));
    UpdateAndWait();
    ASSERT_TRUE (IsDisplayed (aNode));

    struct Kinds { Handle(StdSelect_BRepOwner) Circle, Line, Plane, Revol; } aKinds;
    {
        std::lock_guard<std::recursive_mutex> aLock (myBackend->Mutex());
        for (const Handle(StdSelect_BRepOwner)& anOwner : Owners (aNode, TopAbs_EDGE)) {
            // Each match overwrites the one before, so of the two circular edges the last one
            // found is kept; one owner of each kind is enough.
            const GeomAbs_CurveType aType = BRepAdaptor_Curve (TopoDS::Edge (anOwner->Shape())).GetType();
            (aType == GeomAbs_Circle ? aKinds.Circle : aKinds.Line) = anOwner;
        }
        for (const Handle(StdSelect_BRepOwner)& anOwner : Owners (aNode, TopAbs_FACE)) {
            const GeomAbs_SurfaceType aType = BRepAdaptor_Surface (TopoDS::Face (anOwner->Shape())).GetType();
            (aType == GeomAbs_Plane ? aKinds.Plane : aKinds.Revol) = anOwner;
        }
    }
    // A kind that was not found would leave a null handle, and the filter checks below would then
    // say nothing about it.
    ASSERT_FALSE (aKinds.Circle.IsNull());
    ASSERT_FALSE (aKinds.Line.IsNull());
    ASSERT_FALSE (aKinds.Plane.IsNull());
    ASSERT_FALSE (aKinds.Revol.IsNull());

    struct Case { int Mask; bool Circle, Line, Plane, Revol; };
    // Each row gives a mask and which of the four owners must pass. Masks combine by OR, so circle
    // plus planar passes both kinds. With mask 7 the straight edge is still refused, because none
    // of the three filters accepts a line.
    const Case aCases[] = {
        {0, true,  true,  true,  true},
        {ModelPrs_SFT_CircleEdgeFilter, true,  false, false, false},
        {ModelPrs_SFT_PlanarFaceFilter, false, false, true,  false},
        {ModelPrs_SFT_RevolFaceFilter,  false, false, false, true},
        {ModelPrs_SFT_CircleEdgeFilter | ModelPrs_SFT_PlanarFaceFilter, true, false, true, false},
        {ModelPrs_SFT_PlanarFaceFilter | ModelPrs_SFT_RevolFaceFilter,  false, false, true, true},
        {7, true, false, true, true},
    };
    ModelPrs_SelectionManager& aManager = myBackend->SelectionManager();
    for (const Case& aCase : aCases) {
        aManager.SetFilter (static_cast<ModelPrs_SelectionFilterType> (aCase.Mask));
        myBackend->Wait();
        // Taken after Wait and released at the end of each pass, so it is not held while the next
        // SetFilter and Wait run.
        std::lock_guard<std::recursive_mutex> aLock (myBackend->Mutex());
        const Handle(SelectMgr_AndOrFilter)& aFilter = Context()->GlobalFilter();
        EXPECT_EQ (aFilter->IsOk (aKinds.Circle), aCase.Circle) << aCase.Mask;
        EXPECT_EQ (aFilter->IsOk (aKinds.Line),   aCase.Line)   << aCase.Mask;
        EXPECT_EQ (aFilter->IsOk (aKinds.Plane),  aCase.Plane)  << aCase.Mask;
        EXPECT_EQ (aFilter->IsOk (aKinds.Revol),  aCase.Revol)  << aCase.Mask;
    }
}

// The filters alone: the shape type, the core's geometry test, the owner's
// location, and owners that carry no B-rep shape.
TEST (ModelPrs_OCCPickFilters, AcceptOnlyTheirShapes)
{
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (1.0, 2.0).Shape();
    TopoDS_Shape aCircle, aLine, aPlane, aCylindrical;
    // A cylinder has exactly three edges and three faces, so one loop serves both maps. Where two
    // sub-shapes are of the same kind, the later one is kept.
    for (int i = 1; i <= 3; ++i) {
        const TopoDS_Shape anEdge = SubShape (aCylinder, TopAbs_EDGE, i);
        (BRepAdaptor_Curve (TopoDS::Edge (anEdge)).GetType() == GeomAbs_Circle ? aCircle : aLine) = anEdge;
        const TopoDS_Shape aFace = SubShape (aCylinder, TopAbs_FACE, i);
        (BRepAdaptor_Surface (TopoDS::Face (aFace)).GetType() == GeomAbs_Plane ? aPlane : aCylindrical) = aFace;
    }
    const TopoDS_Shape aSphere = SubShape (BRepPrimAPI_MakeSphere (1.0).Shape(), TopAbs_FACE, 1);
    const TopoDS_Shape aVertex = BRepBuilderAPI_MakeVertex (gp_Pnt (0, 0, 0)).Shape();
    // An edge that belongs to no face, to show that the circle test needs only the edge's own
    // curve.
    const TopoDS_Shape aFreeCircle = BRepBuilderAPI_MakeEdge (gce_MakeCirc (gp_Ax2(), 3.0).Value()).Shape();

    Handle(SelectMgr_Filter) aCircleFilter = new ModelPrs_OCCCircularEdgeFilter();
    Handle(SelectMgr_Filter) aPlaneFilter  = new ModelPrs_OCCPlanarFaceFilter();
    Handle(SelectMgr_Filter) aRevolFilter  = new ModelPrs_OCCRevolFaceFilter();

    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (5, 0, 0));
    // Located puts the translation on the owner, not on the shape, so the same shape can be tried
    // with and without it.
    struct Case { const char* Name; TopoDS_Shape Shape; bool Located; bool Circle, Plane, Revol; };
    // The spherical face counts as a face of revolution just like the cylindrical one. The vertex
    // and the solid have a shape type that none of the filters takes, even though the solid
    // contains circles, planes and a cylinder.
    const Case aCases[] = {
        {"circular edge",      aCircle,      false, true,  false, false},
        {"located circle",     aCircle,      true,  true,  false, false},
        {"free circle",        aFreeCircle,  false, true,  false, false},
        {"line edge",          aLine,        false, false, false, false},
        {"planar face",        aPlane,       false, false, true,  false},
        {"located plane",      aPlane,       true,  false, true,  false},
        {"cylindrical face",   aCylindrical, false, false, false, true},
        {"located cylinder",   aCylindrical, true,  false, false, true},
        {"spherical face",     aSphere,      false, false, false, true},
        {"vertex",             aVertex,      false, false, false, false},
        {"solid",              aCylinder,    false, false, false, false},
    };
    for (const Case& aCase : aCases) {
        // A new owner for each row, so a location set for one case cannot carry over into the
        // next.
        Handle(StdSelect_BRepOwner) anOwner = new StdSelect_BRepOwner (aCase.Shape, 5, Standard_True);
        if (aCase.Located) {
            anOwner->SetLocation (TopLoc_Location (aMove));
        }
        EXPECT_EQ (aCircleFilter->IsOk (anOwner), aCase.Circle) << aCase.Name;
        EXPECT_EQ (aPlaneFilter->IsOk (anOwner),  aCase.Plane)  << aCase.Name;
        EXPECT_EQ (aRevolFilter->IsOk (anOwner),  aCase.Revol)  << aCase.Name;
    }

    // Owners without a B-rep shape are refused by every filter.
    const Handle(SelectMgr_EntityOwner) aPlain = new SelectMgr_EntityOwner (5);
    const Handle(StdSelect_BRepOwner) anEmpty = new StdSelect_BRepOwner (5);
    for (const Handle(SelectMgr_Filter)& aFilter : {aCircleFilter, aPlaneFilter, aRevolFilter}) {
        EXPECT_FALSE (aFilter->IsOk (aPlain)) << aFilter->DynamicType()->Name();
        EXPECT_FALSE (aFilter->IsOk (anEmpty)) << aFilter->DynamicType()->Name();
    }

    // Which shape types each one acts on.
    for (TopAbs_ShapeEnum aType : {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_WIRE, TopAbs_FACE, TopAbs_SHELL, TopAbs_SOLID}) {
        // ActsOn is asked with the shape type alone, so the circle filter says yes to any edge and
        // leaves the curve test to IsOk.
        EXPECT_EQ (aCircleFilter->ActsOn (aType), aType == TopAbs_EDGE) << aType;
        EXPECT_EQ (aPlaneFilter->ActsOn (aType),  aType == TopAbs_FACE) << aType;
        EXPECT_EQ (aRevolFilter->ActsOn (aType),  aType == TopAbs_FACE) << aType;
    }
    // The name comes from OCCT's run-time type information, so this fails if the class does not
    // register its own type and reports that of a base class.
    EXPECT_STREQ (aCircleFilter->DynamicType()->Name(), "ModelPrs_OCCCircularEdgeFilter");
}
