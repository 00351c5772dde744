/*
 * Turns models, BIM data and drawing sheets into trees of scene nodes. For models and BIM data a
 * converter visits the source: entering a container pushes its node on a stack, later nodes attach
 * to the top, and a node met with an empty stack becomes a root. Drawing elements are sorted into
 * groups per view instead. The CreateNode methods make one node without visiting children.
 * Converters hold references to selector, geometry factory and mesher parameters, so these must
 * outlive the conversion.
 */
#include <movri/ModelPrs_SceneNodeFactoryImpl.hxx>

#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/ModelPrs_Measurement.hxx>
#include <movri/ModelPrs_SceneNodeFlushData.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>

#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Assembly.hxx>
#include <movri/core/ModelData_BIMBeam.hxx>
#include <movri/core/ModelData_BIMBuilding.hxx>
#include <movri/core/ModelData_BIMColumn.hxx>
#include <movri/core/ModelData_BIMCustomGeometryElement.hxx>
#include <movri/core/ModelData_BIMDoor.hxx>
#include <movri/core/ModelData_BIMGeometryElement.hxx>
#include <movri/core/ModelData_BIMMaterial.hxx>
#include <movri/core/ModelData_BIMMember.hxx>
#include <movri/core/ModelData_BIMModel.hxx>
#include <movri/core/ModelData_BIMPlate.hxx>
#include <movri/core/ModelData_BIMRailing.hxx>
#include <movri/core/ModelData_BIMRoof.hxx>
#include <movri/core/ModelData_BIMSite.hxx>
#include <movri/core/ModelData_BIMSlab.hxx>
#include <movri/core/ModelData_BIMSpace.hxx>
#include <movri/core/ModelData_BIMStair.hxx>
#include <movri/core/ModelData_BIMStorey.hxx>
#include <movri/core/ModelData_BIMVisitor.hxx>
#include <movri/core/ModelData_BIMWall.hxx>
#include <movri/core/ModelData_BIMWindow.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_DrawingAngularDimension.hxx>
#include <movri/core/ModelData_DrawingContour.hxx>
#include <movri/core/ModelData_DrawingCurveSet.hxx>
#include <movri/core/ModelData_DrawingDiametricDimension.hxx>
#include <movri/core/ModelData_DrawingElement.hxx>
#include <movri/core/ModelData_DrawingElementVoidVisitor.hxx>
#include <movri/core/ModelData_DrawingHatch.hxx>
#include <movri/core/ModelData_DrawingLayer.hxx>
#include <movri/core/ModelData_DrawingLinearDimension.hxx>
#include <movri/core/ModelData_DrawingPointSet.hxx>
#include <movri/core/ModelData_DrawingRadialDimension.hxx>
#include <movri/core/ModelData_DrawingSheet.hxx>
#include <movri/core/ModelData_DrawingText.hxx>
#include <movri/core/ModelData_DrawingView.hxx>
#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_PartImpl.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_PolyVertexSet.hxx>
#include <movri/core/ModelData_Representation.hxx>
#include <movri/core/ModelData_RepresentationMaskSelector.hxx>
#include <movri/core/ModelData_RepresentationSelector.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace movri {
namespace internal {

namespace {

// Nodes act as handles: copies in a list, in a parent and in a local variable refer to the same
// node. The converters rely on this when they attach a node first and fill it afterwards.
typedef std::vector<ModelPrs_SceneNode> NodeList;

// A default-constructed node is null and serves as the sign for no result, so real nodes are made
// here.
ModelPrs_SceneNode NewNode()
{
    return ModelPrs_SceneNode (Base_PublicObject::initialized{});
}

void SetAppearanceIfAny (ModelPrs_SceneNode& theNode, const ModelData_Appearance& theAppearance)
{
    // A null appearance is not passed on, which leaves the node without an appearance of its own.
    if (!theAppearance.IsNull()) {
        theNode.SetAppearance (theAppearance);
    }
}

void SetGeometryIfAny (ModelPrs_SceneNode& theNode, const ModelPrs_Geometry& theGeometry)
{
    // The geometry factory may hand back a null geometry; the node is then kept without one.
    if (!theGeometry.IsNull()) {
        theNode.SetGeometry (theGeometry);
    }
}

//! No node gives a null node, one gives itself, several a plain node holding them in order.
ModelPrs_SceneNode GroupRoots (NodeList& theRoots)
{
    if (theRoots.empty()) {
        return ModelPrs_SceneNode();
    }
    if (theRoots.size() == 1) {
        return theRoots.front();
    }
    // The group gets no placement, appearance or visibility, so it adds nothing to how the roots
    // are shown.
    ModelPrs_SceneNode aGroup = NewNode();
    for (ModelPrs_SceneNode& aRoot : theRoots) {
        aGroup.AddChildNode (aRoot);
    }
    return aGroup;
}

//! The geometry of one representation: kind 1 for B-rep, kind 3 for polygonal.
class RepresentationVisitor : public ModelData_Part::RepresentationVisitor
{
public:
    // Keeps references only, so factory and parameters must outlive the visitor.
    RepresentationVisitor (ModelPrs_GeometryFactory& theFactory, const ModelAlgo_BRepMesherParameters& theParameters)
        : myFactory (theFactory), myParameters (theParameters), myIsVisited (false) {}

    void Visit (const ModelData_BRepRepresentation& theRepresentation) override
    {
        // Set apart from the geometry, so a representation of a known kind counts as visited even
        // if the factory gives a null geometry for it.
        myIsVisited = true;
        myGeometry  = myFactory.Create (theRepresentation, myParameters);
    }

    void Visit (const ModelData_PolyRepresentation& theRepresentation) override
    {
        myIsVisited = true;
        myGeometry  = myFactory.Create (theRepresentation);
    }

    //! False when the representation is of no kind the visitor knows.
    bool IsVisited() const noexcept { return myIsVisited; }
    const ModelPrs_Geometry& Geometry() const noexcept { return myGeometry; }

    //! A node showing the geometry.
    ModelPrs_SceneNode MakeNode() const
    {
        // The node is returned in any case; after an unknown kind or a null geometry it is simply
        // empty.
        ModelPrs_SceneNode aNode = NewNode();
        SetGeometryIfAny (aNode, myGeometry);
        return aNode;
    }

private:
    ModelPrs_GeometryFactory&             myFactory;
    const ModelAlgo_BRepMesherParameters& myParameters;
    ModelPrs_Geometry                     myGeometry;
    bool                                  myIsVisited;
};

//! Builds the node tree of a model: a node per element occurrence and a
//! geometry child per part.
class SceneGraphElementConverter : public ModelData_Model::VoidElementVisitor
{
public:
    SceneGraphElementConverter (const ModelData_RepresentationSelector& theSelector,
                                ModelPrs_GeometryFactory&               theFactory,
                                const ModelAlgo_BRepMesherParameters&   theParameters)
        : mySelector (theSelector), myFactory (theFactory), myParameters (theParameters), myPreferPoly (false)
    {
        // Only a mask that accepts any representation leaves the choice open, and polygonal data
        // is then tried first. For a narrower mask or a name selector the cast or the comparison
        // fails and the selector alone decides.
        const ModelData_RepresentationMaskSelector* aMask = dynamic_cast<const ModelData_RepresentationMaskSelector*> (&theSelector);
        myPreferPoly = aMask != nullptr && aMask->Mask() == ModelData_RM_Any;
    }

    void Visit (const ModelData_Part& thePart) override
    {
        // Made before the geometry is looked up, so an occurrence without geometry still has its
        // node in the tree.
        ModelPrs_SceneNode aNode = makeNode (thePart);
        // A shared part is met once per occurrence: choose its representation once per conversion.
        auto aPart = myParts.find (thePart.PartImpl());
        // The key is the address of the part's implementation, so occurrences of one part find the
        // same entry. Three occurrences call partGeometry once and make three child nodes with the
        // same geometry.
        if (aPart == myParts.end()) {
            aPart = myParts.emplace (thePart.PartImpl(), partGeometry (thePart)).first;
        }
        if (!aPart->second.HasChild) {
            return;
        }
        // A node has a single parent, so each occurrence needs its own child; only the geometry is
        // shared.
        ModelPrs_SceneNode aChild = NewNode();
        SetGeometryIfAny (aChild, aPart->second.Geometry);
        aNode.AddChildNode (aChild);
    }

    bool VisitEnter (const ModelData_Instance& theInstance) override
    {
        ModelPrs_SceneNode aNode = makeNode (theInstance);
        if (theInstance.HasTransformation()) {
            // An identity sets nothing.
            aNode.SetTransformation (theInstance.Transformation());
        }
        // The moved handle refers to the node that makeNode has already attached, so children
        // added through the stack appear in the tree.
        myStack.push_back (std::move (aNode));
        return true;
    }

    void VisitLeave (const ModelData_Instance&) override { pop(); }

    // An assembly only groups its content; no placement is read from it.
    bool VisitEnter (const ModelData_Assembly& theAssembly) override
    {
        myStack.push_back (makeNode (theAssembly));
        return true;
    }

    void VisitLeave (const ModelData_Assembly&) override { pop(); }

    // Call it once the visit is over. A model in which no element was met gives a null node.
    ModelPrs_SceneNode Result() { return GroupRoots (myRoots); }

private:
    //! What a part occurrence gets below its node: a geometry child or nothing.
    struct PartGeometry
    {
        // False when no representation was chosen or its kind is unknown. True with a null
        // Geometry still gives a child node, only an empty one.
        bool              HasChild;
        ModelPrs_Geometry Geometry;
    };

    // Works below the cache by part with a second one by representation. Two parts sharing a
    // representation each go through choose, but the geometry is created once.
    PartGeometry partGeometry (const ModelData_Part& thePart)
    {
        const ModelData_Representation aRepresentation = choose (thePart);
        if (aRepresentation.IsNull()) {
            return PartGeometry {false, ModelPrs_Geometry()};
        }
        // Parts may share a representation too: intern it once per conversion.
        auto aFound = myGeometries.find (aRepresentation.Impl());
        if (aFound == myGeometries.end()) {
            RepresentationVisitor aVisitor (myFactory, myParameters);
            aRepresentation.Accept (aVisitor);
            // An unknown kind leaves no entry in myGeometries, but the caller remembers the result
            // for the part.
            if (!aVisitor.IsVisited()) {
                return PartGeometry {false, ModelPrs_Geometry()};
            }
            aFound = myGeometries.emplace (aRepresentation.Impl(), aVisitor.Geometry()).first;
        }
        return PartGeometry {true, aFound->second};
    }

    // Makes the node and attaches it at once to the innermost open container, or to the roots if
    // none is open. The caller may go on filling the returned handle.
    ModelPrs_SceneNode makeNode (const ModelData_SceneGraphElement& theElement)
    {
        ModelPrs_SceneNode aNode = NewNode();
        SetAppearanceIfAny (aNode, theElement.Appearance());
        if (myStack.empty()) {
            myRoots.push_back (aNode);
        } else {
            myStack.back().AddChildNode (aNode);
        }
        return aNode;
    }

    ModelData_Representation choose (const ModelData_Part& thePart) const
    {
        const ModelData_PartImpl* aPart = thePart.PartImpl();
        if (aPart == nullptr) {
            return ModelData_Representation();
        }
        // Without polygonal data the choice falls through to the selector, so a part holding only
        // a B-rep is not lost.
        if (myPreferPoly) {
            ModelData_PolyRepresentation aPoly = aPart->PolyRepresentation (ModelData_RM_Poly);
            if (!aPoly.IsNull()) {
                return aPoly;
            }
        }
        return aPart->Representation (mySelector);
    }

    void pop()
    {
        // A leave without a matching enter is ignored, since pop_back on an empty vector is
        // undefined behaviour.
        if (!myStack.empty()) {
            myStack.pop_back();
        }
    }

private:
    const ModelData_RepresentationSelector& mySelector;
    ModelPrs_GeometryFactory&               myFactory;
    const ModelAlgo_BRepMesherParameters&   myParameters;
    bool                                    myPreferPoly;
    // Containers still open, outermost first; the last one is the parent of the next node.
    NodeList                                myStack;
    NodeList                                myRoots;
    // The keys are bare addresses, which identify an object only while it lives. Both maps
    // therefore belong to one conversion and end with the converter.
    std::unordered_map<const void*, ModelPrs_Geometry> myGeometries;
    std::unordered_map<const void*, PartGeometry>      myParts;
};

// Uses a new converter per call, so parts and geometries are cached within one model and not
// across several.
ModelPrs_SceneNode ConvertModel (const ModelData_Model&                  theModel,
                                 const ModelData_RepresentationSelector& theSelector,
                                 ModelPrs_GeometryFactory&               theFactory,
                                 const ModelAlgo_BRepMesherParameters&   theParameters)
{
    SceneGraphElementConverter aConverter (theSelector, theFactory, theParameters);
    theModel.Accept (aConverter);
    return aConverter.Result();
}

//! The node holding the geometry models of a BIM element and of its prototype chain.
ModelPrs_SceneNode ConvertGeometryElement (const ModelData_BIMGeometryElement&     theElement,
                                           const ModelData_RepresentationSelector& theSelector,
                                           ModelPrs_GeometryFactory&               theFactory,
                                           const ModelAlgo_BRepMesherParameters&   theParameters)
{
    ModelPrs_SceneNode aNode = NewNode();
    // The core refuses looping prototype chains; stop at a repeat all the same.
    std::unordered_set<const void*> aSeen;
    // The insertion fails for an address already seen, which ends the loop. If A has prototype B
    // and B leads back to A, then A and B are taken and the third step stops.
    for (ModelData_BIMGeometryElement anElement = theElement;
         !anElement.IsNull() && aSeen.insert (anElement.Impl()).second;
         anElement = anElement.Prototype()) {
        const ModelData_Model aGeometry = anElement.Geometry();
        if (aGeometry.IsEmpty()) {
            // The loop still moves on to the prototype, so an element without geometry of its own
            // can show what its prototypes hold.
            continue;
        }
        ModelPrs_SceneNode aChild = ConvertModel (aGeometry, theSelector, theFactory, theParameters);
        if (!aChild.IsNull()) {
            aNode.AddChildNode (aChild);
        }
    }
    // Not null even if no geometry was found, so the caller can set placement and material on it.
    return aNode;
}

//! Placement and material appearance of a BIM geometry element.
void ApplyGeometryElement (ModelPrs_SceneNode& theNode, const ModelData_BIMGeometryElement& theElement)
{
    theNode.SetTransformation (theElement.Transformation());
    const ModelData_BIMMaterial aMaterial = theElement.Material();
    // A null material, or one with a null appearance, leaves the node without an appearance of its
    // own.
    if (!aMaterial.IsNull()) {
        SetAppearanceIfAny (theNode, aMaterial.Appearance());
    }
}

ModelPrs_SceneNode BIMObjectNode (const ModelData_BIMBaseObject& theObject)
{
    ModelPrs_SceneNode aNode = NewNode();
    // The type is tested before the cast; an object that is not a geometry element gives a plain
    // node.
    if (ModelData_BIMGeometryElement::CompareType (theObject)) {
        ApplyGeometryElement (aNode, ModelData_BIMGeometryElement::Cast (theObject));
    }
    return aNode;
}

//! Builds the node tree of a BIM model: a node per container and per geometry element.
class BIMElementConverter : public ModelData_BIMVisitor
{
public:
    BIMElementConverter (const ModelData_RepresentationSelector& theSelector,
                         ModelPrs_GeometryFactory&               theFactory,
                         const ModelAlgo_BRepMesherParameters&   theParameters)
        : mySelector (theSelector), myFactory (theFactory), myParameters (theParameters) {}

    // The four container kinds share enter and pop. Each enter pushes one node and must be matched
    // by one leave, or later elements land under the wrong parent.
    bool VisitEnter (const ModelData_BIMSite&     theObject) override { return enter (theObject); }
    bool VisitEnter (const ModelData_BIMBuilding& theObject) override { return enter (theObject); }
    bool VisitEnter (const ModelData_BIMStorey&   theObject) override { return enter (theObject); }
    bool VisitEnter (const ModelData_BIMSpace&    theObject) override { return enter (theObject); }
    void VisitLeave (const ModelData_BIMSite&)     override { pop(); }
    void VisitLeave (const ModelData_BIMBuilding&) override { pop(); }
    void VisitLeave (const ModelData_BIMStorey&)   override { pop(); }
    void VisitLeave (const ModelData_BIMSpace&)    override { pop(); }

    // The element kinds are treated alike: leaf converts their geometry and attaches the node to
    // the open container, without touching the stack.
    void Visit (const ModelData_BIMWall&                  theObject) override { leaf (theObject); }
    void Visit (const ModelData_BIMSlab&                  theObject) override { leaf (theObject); }
    void Visit (const ModelData_BIMRoof&                  theObject) override { leaf (theObject); }
    void Visit (const ModelData_BIMBeam&                  theObject) override { leaf (theObject); }
    void Visit (const ModelData_BIMColumn&                theObject) override { leaf (theObject); }
    void Visit (const ModelData_BIMDoor&                  theObject) override { leaf (theObject); }
    void Visit (const ModelData_BIMWindow&                theObject) override { leaf (theObject); }
    void Visit (const ModelData_BIMStair&                 theObject) override { leaf (theObject); }
    void Visit (const ModelData_BIMRailing&               theObject) override { leaf (theObject); }
    void Visit (const ModelData_BIMPlate&                 theObject) override { leaf (theObject); }
    void Visit (const ModelData_BIMMember&                theObject) override { leaf (theObject); }
    void Visit (const ModelData_BIMCustomGeometryElement& theObject) override { leaf (theObject); }

    //! Every top-level object is kept: several are grouped under a plain node.
    ModelPrs_SceneNode Result() { return GroupRoots (myRoots); }

private:
    // The container's node gets placement and material if the object is a geometry element, but no
    // geometry; that is converted in leaf.
    bool enter (const ModelData_BIMBaseObject& theObject)
    {
        ModelPrs_SceneNode aNode = BIMObjectNode (theObject);
        attach (aNode);
        myStack.push_back (aNode);
        return true;
    }

    void leaf (const ModelData_BIMGeometryElement& theElement)
    {
        ModelPrs_SceneNode aNode = ConvertGeometryElement (theElement, mySelector, myFactory, myParameters);
        // Set on the node above the converted models, so the placement also moves geometry taken
        // from prototypes. Placement and material of the prototypes themselves are not read.
        ApplyGeometryElement (aNode, theElement);
        attach (aNode);
    }

    void attach (ModelPrs_SceneNode& theNode)
    {
        // An element met outside any container becomes a root, and GroupRoots later joins several
        // of them.
        if (myStack.empty()) {
            myRoots.push_back (theNode);
        } else {
            myStack.back().AddChildNode (theNode);
        }
    }

    void pop()
    {
        if (!myStack.empty()) {
            myStack.pop_back();
        }
    }

private:
    const ModelData_RepresentationSelector& mySelector;
    ModelPrs_GeometryFactory&               myFactory;
    const ModelAlgo_BRepMesherParameters&   myParameters;
    NodeList                                myStack;
    NodeList                                myRoots;
};

//! Sorts the elements of one drawing view into curve, hatch, dimension and text
//! groups under a view node; groups and the view node are made on first use.
class DrawingElementNodeCreator : public ModelData_DrawingElementVoidVisitor
{
public:
    // Keeps a reference to the view, so the view must outlive the creator. Use one creator per
    // view, as the groups gather whatever is visited.
    DrawingElementNodeCreator (const ModelData_DrawingView& theView, ModelPrs_GeometryFactory& theFactory)
        : myView (theView), myFactory (theFactory) {}

    // Nine element kinds go to four groups: curve sets, point sets and contours share one, the
    // four dimension kinds another, while hatches and texts have their own.
    void Visit (const ModelData_DrawingCurveSet&           theElement) override { add (theElement, myCurves); }
    void Visit (const ModelData_DrawingPointSet&           theElement) override { add (theElement, myCurves); }
    void Visit (const ModelData_DrawingContour&            theElement) override { add (theElement, myCurves); }
    void Visit (const ModelData_DrawingHatch&              theElement) override { add (theElement, myHatches); }
    void Visit (const ModelData_DrawingLinearDimension&    theElement) override { add (theElement, myDimensions); }
    void Visit (const ModelData_DrawingRadialDimension&    theElement) override { add (theElement, myDimensions); }
    void Visit (const ModelData_DrawingDiametricDimension& theElement) override { add (theElement, myDimensions); }
    void Visit (const ModelData_DrawingAngularDimension&   theElement) override { add (theElement, myDimensions); }
    void Visit (const ModelData_DrawingText&               theElement) override { add (theElement, myTexts); }

    //! The view's node; null when no element made one.
    ModelPrs_SceneNode& ViewNode() noexcept { return myViewNode; }

private:
    // theGroup is one of the creator's own members, passed by reference so that the first element
    // of its kind can create it in place.
    void add (const ModelData_DrawingElement& theElement, ModelPrs_SceneNode& theGroup)
    {
        ModelPrs_SceneNode aNode = NewNode();
        SetGeometryIfAny (aNode, myFactory.Create (theElement));
        SetAppearanceIfAny (aNode, myView.ElementAppearance (theElement));
        const ModelData_DrawingLayer aLayer = theElement.Layer();
        // An element on an invisible layer still gets its node, only hidden, so the tree stays
        // complete. An element with no layer gets no visibility mode.
        if (!aLayer.IsNull() && !aLayer.IsVisible()) {
            aNode.SetVisibilityMode (ModelPrs_VM_Hidden);
        }
        // A group joins the view node once, when it is made, so groups stand in order of first
        // use. If a text comes first and a curve second, the text group precedes the curve group.
        if (theGroup.IsNull()) {
            theGroup = NewNode();
            if (myViewNode.IsNull()) {
                myViewNode = NewNode();
            }
            myViewNode.AddChildNode (theGroup);
        }
        theGroup.AddChildNode (aNode);
    }

private:
    const ModelData_DrawingView& myView;
    ModelPrs_GeometryFactory&    myFactory;
    // Null until add needs it, which is how CreateGraph recognises a view that gave no node.
    ModelPrs_SceneNode           myViewNode;
    ModelPrs_SceneNode           myCurves;
    ModelPrs_SceneNode           myHatches;
    ModelPrs_SceneNode           myDimensions;
    ModelPrs_SceneNode           myTexts;
};

}

ModelPrs_SceneNodeFactoryImpl::ModelPrs_SceneNodeFactoryImpl (const ModelPrs_SceneNodeFactoryParameters& theParameters)
    : myParameters (theParameters)
{}

ModelPrs_SceneNodeFactoryImpl::~ModelPrs_SceneNodeFactoryImpl() = default;

ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::CreateGraph (const ModelData_Model&                  theModel,
                                                               const ModelData_RepresentationSelector& theSelector) const
{
    // An empty model gives a null node before the geometry factory is asked for.
    if (theModel.IsEmpty()) {
        return ModelPrs_SceneNode();
    }
    // The local pointer keeps the geometry factory alive while the converter works with a plain
    // reference to it.
    const boost::intrusive_ptr<ModelPrs_GeometryFactory> aFactory = ModelPrs_GeometryFactory::Instance();
    return ConvertModel (theModel, theSelector, *aFactory, myParameters.MesherParameters());
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::CreateGraph (const ModelData_BIMModel&               theModel,
                                                               const ModelData_RepresentationSelector& theSelector) const
{
    // Only a null model is turned away here. One without objects is visited, leaves no roots and
    // gives a null node as well.
    if (theModel.IsNull()) {
        return ModelPrs_SceneNode();
    }
    const boost::intrusive_ptr<ModelPrs_GeometryFactory> aFactory = ModelPrs_GeometryFactory::Instance();
    BIMElementConverter aConverter (theSelector, *aFactory, myParameters.MesherParameters());
    theModel.Accept (aConverter);
    return aConverter.Result();
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::CreateGraph (const ModelData_BIMGeometryElement&     theElement,
                                                               const ModelData_RepresentationSelector& theSelector) const
{
    const boost::intrusive_ptr<ModelPrs_GeometryFactory> aFactory = ModelPrs_GeometryFactory::Instance();
    // A null element does not enter the loop over the prototypes, so the result is a node without
    // children and not a null node.
    return ConvertGeometryElement (theElement, theSelector, *aFactory, myParameters.MesherParameters());
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::CreateGraph (const ModelData_DrawingSheet& theSheet) const
{
    const boost::intrusive_ptr<ModelPrs_GeometryFactory> aFactory = ModelPrs_GeometryFactory::Instance();
    // Stays null until a view yields a node, so a sheet without usable views gives a null node.
    ModelPrs_SceneNode aResult;
    for (ModelData_DrawingSheet::ViewIterator anIt (theSheet); anIt.HasNext();) {
        const ModelData_DrawingView aView = anIt.Next();
        // A new creator for each view keeps the groups of one view apart from those of the next.
        DrawingElementNodeCreator aCreator (aView, *aFactory);
        aView.Accept (aCreator);
        if (aCreator.ViewNode().IsNull()) {
            continue;
        }
        // A sheet with a single view still gets this node above it, unlike GroupRoots, which
        // returns a single root as it is.
        if (aResult.IsNull()) {
            aResult = NewNode();
        }
        aResult.AddChildNode (aCreator.ViewNode());
    }
    return aResult;
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::CreateNode (const ModelData_SceneGraphElement& theElement) const
{
    ModelPrs_SceneNode aNode = NewNode();
    SetAppearanceIfAny (aNode, theElement.Appearance());
    // The element need not be an instance, so the result of the cast is tested before its
    // placement is read.
    const ModelData_Instance anInstance = ModelData_Instance::Cast (theElement);
    if (!anInstance.IsNull() && anInstance.HasTransformation()) {
        const ModelData_Transformation aTransformation = anInstance.Transformation();
        // An identity places nothing, so the node is left without a transformation.
        if (!aTransformation.IsIdentity()) {
            aNode.SetTransformation (aTransformation);
        }
    }
    return aNode;
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::CreateNode (const ModelData_Representation& theRepresentation) const
{
    if (theRepresentation.IsNull()) {
        return ModelPrs_SceneNode();
    }
    const boost::intrusive_ptr<ModelPrs_GeometryFactory> aFactory = ModelPrs_GeometryFactory::Instance();
    RepresentationVisitor aVisitor (*aFactory, myParameters.MesherParameters());
    theRepresentation.Accept (aVisitor);
    // A kind the visitor does not know gives an empty node, while a null representation has
    // already given a null one.
    return aVisitor.MakeNode();
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::CreateNode (const ModelData_Representation& theRepresentation,
                                                              const std::shared_ptr<ModelPrs_RepresentationComputedCallback>& theCallback) const
{
    if (theRepresentation.IsNull()) {
        return ModelPrs_SceneNode();
    }
    ModelPrs_SceneNode aNode = NewNode();
    // No geometry is made here. The representation and the callback are put together in a request
    // that is left on the node.
    const ModelPrs_SceneNodeFlushData aRequest (theRepresentation, theCallback);
    // A null request is not stored, and the caller gets a plain node.
    if (!aRequest.IsNull()) {
        aNode.ImplOrCreate()->SetFlushData (aRequest);
    }
    return aNode;
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::CreateNode (const ModelData_Body&               theBody,
                                                              const ModelData_BRepRepresentation& theRepresentation) const
{
    ModelPrs_SceneNode aNode = NewNode();
    // Null input returns the node made above, so the caller gets an empty node and can use it
    // without a null test.
    if (theBody.IsNull() || theRepresentation.IsNull()) {
        return aNode;
    }
    // The pointer returned by Instance lives to the end of the full expression, so the factory
    // outlasts the Create call.
    SetGeometryIfAny (aNode, ModelPrs_GeometryFactory::Instance()->Create (theBody, theRepresentation, myParameters.MesherParameters()));
    // The appearance is asked of the representation for this body, so one representation can
    // answer differently for different bodies.
    SetAppearanceIfAny (aNode, theRepresentation.Appearance (theBody));
    return aNode;
}

// Serves the four CreateNode overloads below. The type of the content selects the matching Create
// overload of the geometry factory, so a new content type needs one there. No null test is made on
// the content here, only on the geometry that comes back.
template <typename Content>
ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::geometryNode (const Content& theContent) const
{
    ModelPrs_SceneNode aNode = NewNode();
    SetGeometryIfAny (aNode, ModelPrs_GeometryFactory::Instance()->Create (theContent));
    return aNode;
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::CreateNode (const ModelData_PolyVertexSet& theVertexSet) const
{
    return geometryNode (theVertexSet);
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::CreateNode (const ModelPrs_Measurement& theMeasurement) const
{
    return geometryNode (theMeasurement);
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::CreateNode (const ModelData_PMIGraphicalElement& theElement) const
{
    return geometryNode (theElement);
}

// Sets geometry only. Layer visibility and the view's appearance belong to the conversion of a
// whole sheet, where the view is known.
ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::CreateNode (const ModelData_DrawingElement& theElement) const
{
    return geometryNode (theElement);
}

// Uses the same helper as the containers of a BIM graph, so a single node and a container node get
// placement and material by the same rules.
ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::CreateNode (const ModelData_BIMBaseObject& theObject) const
{
    return BIMObjectNode (theObject);
}

}
}
