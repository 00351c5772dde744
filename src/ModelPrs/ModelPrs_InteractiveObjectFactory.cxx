/*
 * Turns model representations into OCCT interactive objects. DoCreate lets RepresentationVisitor
 * build the objects, polygonal data by way of X3D nodes and B-Rep data as dedicated presentation
 * objects, and then Place wraps each one with the transformation combined from the scene path.
 * Appearance comes from the same path and, when splitting, is refined by what the single item
 * carries. Splitting gives separate objects per vertex set or body; otherwise everything is joined
 * into at most one object.
 */
#include <movri/ModelPrs_InteractiveObjectFactory.hxx>

#include <movri/ModelPrs_AppearanceHelper.hxx>
#include <movri/ModelPrs_BRepRepresentationInteractiveObject.hxx>
#include <movri/ModelPrs_ConnectedInteractive.hxx>
#include <movri/ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <movri/X3DAIS_Helper.hxx>
#include <movri/X3DAIS_InteractiveObjectFactory.hxx>
#include <movri/core/Base_NoAssignment.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Assembly.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_PolyVertexSet.hxx>
#include <movri/core/ModelData_Representation.hxx>
#include <movri/core/ModelData_SceneGraphElement.hxx>
#include <movri/core/X3DExp_PolyShapeConverter.hxx>

#include <AIS_MultipleConnectedInteractive.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopLoc_Location.hxx>

namespace movri {

using namespace internal;

namespace {

typedef ModelPrs_InteractiveObjectFactory::PathType   PathType;
typedef ModelPrs_InteractiveObjectFactory::ObjectList ObjectList;

// Returns null for a null node. The general setup of the drawer comes first, so that the
// appearance is applied on top of it and not overwritten by the defaults.
Handle(AIS_InteractiveObject) CreateFromNode (const Handle(X3DCore_X3DNode)& theNode, const ModelData_Appearance& theAppearance)
{
    if (theNode.IsNull()) {
        return nullptr;
    }
    Handle(Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
    X3DAIS_Helper::Setup (aDrawer);
    ModelPrs_AppearanceHelper::ApplyToDrawer (theAppearance, aDrawer);
    return X3DAIS_InteractiveObjectFactory::Create (theNode, aDrawer);
}

// Folds the appearances found along the path into one, in path order. Assemblies are passed over
// even if they carry an appearance. With nothing to combine, the result is the freshly initialised
// appearance, not a null one.
ModelData_Appearance PathAppearance (const PathType& thePath)
{
    ModelData_Appearance anAppearance (Base_PublicObject::initialized{});
    for (const ModelData_SceneGraphElement& anElement : thePath) {
        if (anElement.IsNull() || anElement.TypeId() == ModelData_Assembly::GetTypeId()) {
            continue;
        }
        const ModelData_Appearance anOwn = anElement.Appearance();
        if (!anOwn.IsNull()) {
            anAppearance.CopyAndCombineWith (anOwn);
        }
    }
    return anAppearance;
}

ModelData_Appearance ItemAppearance (const ModelData_Appearance& thePathAppearance, const ModelData_Appearance& theOwn)
{
    if (theOwn.IsNull()) {
        return thePathAppearance;
    }
    // Combined into a new object, because the same path appearance is used again for the next item
    // and must not pick up this one's values.
    ModelData_Appearance anAppearance (Base_PublicObject::initialized{});
    anAppearance.CopyAndOverrideWith (thePathAppearance);
    anAppearance.CopyAndCombineWith (theOwn);
    return anAppearance;
}

// Collects the objects for one representation. The path is held by reference and must outlive the
// visitor. With splitting on, myObjects grows by one entry per item; with it off, it never holds
// more than one entry.
class RepresentationVisitor : public ModelData_Part::RepresentationVisitor, private Base_NoAssignment
{
public:
    RepresentationVisitor (const PathType& thePath, bool theSplit) : myPath (thePath), mySplit (theSplit) {}

    ObjectList& Objects() { return myObjects; }

    void Visit (const ModelData_PolyRepresentation& theRepresentation) override
    {
        const ModelData_PolyShapeList aList = theRepresentation.Get();
        if (aList.IsNull()) {
            return;
        }
        const ModelData_Appearance aPathAppearance = PathAppearance (myPath);
        if (mySplit) {
            for (const ModelData_PolyVertexSet& aSet : aList) {
                Add (CreateFromNode (X3DExp_PolyShapeConverter::Node (aSet), ItemAppearance (aPathAppearance, aSet.Appearance())));
            }
        } else {
            Add (CreateFromNode (X3DExp_PolyShapeConverter::Node (aList), aPathAppearance));
        }
    }

    void Visit (const ModelData_BRepRepresentation& theRepresentation) override
    {
        const ModelData_Appearance aPathAppearance = PathAppearance (myPath);
        // One drawer is shared by all objects made in this call, so a change made through one
        // object's attributes would show in the others.
        Handle(Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
        ModelPrs_AppearanceHelper::Setup (aDrawer);
        if (mySplit) {
            for (const ModelData_Body& aBody : theRepresentation.Get()) {
                Handle(AIS_InteractiveObject) anObject = new ModelPrs_BRepRepresentationInteractiveObject (
                    aBody, theRepresentation, ItemAppearance (aPathAppearance, theRepresentation.Appearance (aBody)));
                anObject->SetAttributes (aDrawer);
                Add (anObject);
            }
        } else {
            Handle(AIS_InteractiveObject) anObject = new ModelPrs_BRepRepresentationInteractiveObject (theRepresentation, aPathAppearance);
            anObject->SetAttributes (aDrawer);
            Add (anObject);
        }
    }

private:
    void Add (const Handle(AIS_InteractiveObject)& theObject)
    {
        // Null objects are kept when splitting, so that the entries stay in step with the vertex
        // sets they were made from. Place passes nulls through for the same reason.
        if (mySplit) {
            myObjects.push_back (theObject);
            return;
        }
        if (theObject.IsNull()) {
            return;
        }
        if (myObjects.empty()) {
            myObjects.push_back (theObject);
            return;
        }
        // A reference into the list, so the assignment at the end swaps the stored object for the
        // container. For objects a, b and c: a is stored as it is, b leads to a container holding
        // a and b that takes the place of a, and c is connected to that container.
        Handle(AIS_InteractiveObject)& aFirst = myObjects.front();
        if (const Handle(AIS_MultipleConnectedInteractive) aMulti = Handle(AIS_MultipleConnectedInteractive)::DownCast (aFirst)) {
            // The object's own transformation and persistence are handed over, so joining a
            // container does not move it.
            aMulti->Connect (theObject, theObject->LocalTransformationGeom(), theObject->TransformPersistence());
            return;
        }
        Handle(AIS_MultipleConnectedInteractive) aContainer = new AIS_MultipleConnectedInteractive();
        aContainer->Connect (aFirst, aFirst->LocalTransformationGeom(), aFirst->TransformPersistence());
        aContainer->Connect (theObject, theObject->LocalTransformationGeom(), theObject->TransformPersistence());
        aFirst = aContainer;
    }

    ObjectList      myObjects;
    const PathType& myPath;
    bool            mySplit;
};

// Applies the placement of the whole path by wrapping the object, which leaves the object's own
// transformation untouched. Null objects and identity placements come back unwrapped.
Handle(AIS_InteractiveObject) Place (const Handle(AIS_InteractiveObject)& theObject, const PathType& thePath)
{
    if (theObject.IsNull()) {
        return theObject;
    }
    TopLoc_Location aLocation;
    ModelPrs_InteractiveObjectFactoryHelper::CombineTransformations (thePath, aLocation);
    if (aLocation.IsIdentity()) {
        return theObject;
    }
    Handle(AIS_InteractiveObject) aPlaced;
    // An object that is already a multiple container is wrapped in another multiple container, and
    // any other object in a single connected one.
    if (Handle(AIS_MultipleConnectedInteractive)::DownCast (theObject)) {
        Handle(AIS_MultipleConnectedInteractive) aContainer = new AIS_MultipleConnectedInteractive();
        aContainer->Connect (theObject, new TopLoc_Datum3D (aLocation.Transformation()), theObject->TransformPersistence());
        // These are the shared drawers themselves, not copies. Changing a colour through this
        // object would change it for every object that uses them.
        aContainer->SetHilightAttributes (ModelPrs_InteractiveObjectFactoryHelper::HilightDrawer());
        aContainer->SetDynamicHilightAttributes (ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightDrawer());
        aContainer->SetHilightMode (0);
        aPlaced = aContainer;
    } else {
        Handle(ModelPrs_ConnectedInteractive) aConnected = new ModelPrs_ConnectedInteractive();
        aConnected->Connect (theObject, new TopLoc_Datum3D (aLocation.Transformation()));
        aPlaced = aConnected;
    }
    // The shared highlight drawers are set up whole when first made and not
    // changed afterwards (automatic triangulation is already off there).
    return aPlaced;
}

}

// Shortcut for a single vertex set without a scene path: only the set's own appearance is used and
// no placement is applied.
opencascade::handle<AIS_InteractiveObject> ModelPrs_InteractiveObjectFactory::Create (const ModelData_PolyVertexSet& theVertexSet)
{
    if (theVertexSet.IsNull()) {
        return nullptr;
    }
    return CreateFromNode (X3DExp_PolyShapeConverter::Node (theVertexSet), theVertexSet.Appearance());
}

ModelPrs_InteractiveObjectFactory::ObjectList
ModelPrs_InteractiveObjectFactory::DoCreate (const ModelData_Representation& theRepresentation,
                                             const PathType& thePath,
                                             bool theSplit)
{
    ObjectList aResult;
    // A null representation gives an empty list, not a list with a null entry.
    if (theRepresentation.IsNull()) {
        return aResult;
    }
    RepresentationVisitor aVisitor (thePath, theSplit);
    theRepresentation.Accept (aVisitor);
    for (const Handle(AIS_InteractiveObject)& anObject : aVisitor.Objects()) {
        aResult.push_back (Place (anObject, thePath));
    }
    return aResult;
}

}
