/*
 * Checks how the scene node factory turns models, BIM objects, drawing sheets and single objects
 * into scene nodes. CreateGraph is expected to build a whole tree, picking representations by mask
 * or by name, while CreateNode gives one node without descending into the object's contents. The
 * tests build small inputs, walk the result by child index through the helpers, and tell nodes
 * apart by colour, placement and geometry type. Null or empty input is covered throughout, because
 * some calls answer it with a null node and others with a node that lacks attributes or geometry.
 */
#include "common/DemoModel.hxx"

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryType.hxx>
#include <movri/ModelPrs_RepresentationComputedCallback.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeFactory.hxx>
#include <movri/ModelPrs_SceneNodeFactoryImpl.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>

#include <movri/core/ModelData_BIMBuilding.hxx>
#include <movri/core/ModelData_BIMMaterial.hxx>
#include <movri/core/ModelData_BIMModel.hxx>
#include <movri/core/ModelData_BIMSite.hxx>
#include <movri/core/ModelData_BIMSlab.hxx>
#include <movri/core/ModelData_BIMStorey.hxx>
#include <movri/core/ModelData_BIMWall.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_DrawingCurveSet.hxx>
#include <movri/core/ModelData_DrawingHatch.hxx>
#include <movri/core/ModelData_DrawingLayer.hxx>
#include <movri/core/ModelData_DrawingLinearDimension.hxx>
#include <movri/core/ModelData_DrawingPointSet.hxx>
#include <movri/core/ModelData_DrawingSheet.hxx>
#include <movri/core/ModelData_DrawingTable.hxx>
#include <movri/core/ModelData_DrawingText.hxx>
#include <movri/core/ModelData_DrawingView.hxx>
#include <movri/core/ModelData_Line2d.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_PolyVertexSet.hxx>
#include <movri/core/ModelData_TrimmedCurve2d.hxx>

#include <gtest/gtest.h>

#include <string>

using namespace movri;
using namespace movri::internal;

namespace {

// Returns a reference, so a null node needs a static empty list to refer to. This allows nested
// calls without null checks, but indexing still requires a child to be there, which is why the
// tests assert sizes before most accesses. Keep the node alive while the reference is in use.
const std::vector<ModelPrs_SceneNode>& Children (const ModelPrs_SceneNode& theNode)
{
    static const std::vector<ModelPrs_SceneNode> THE_NONE;
    return theNode.IsNull() ? THE_NONE : theNode.Impl()->Children();
}

//! Whether the node carries a transformation attribute at all.
bool HasTransformation (const ModelPrs_SceneNode& theNode)
{
    // Looks for the attribute itself, because a missing transformation is to be told apart from
    // one that merely has no effect. Only the transformation overload is overridden; the other
    // attribute kinds keep the base visitor's behaviour.
    class Finder : public ModelPrs_SceneNodeImpl::AttributeVisitor
    {
    public:
        // Declaring one Visit hides the inherited overloads by name, so the using declaration
        // below brings them back into scope.
        void Visit (ModelData_Transformation*) override { myFound = true; }
        using ModelPrs_SceneNodeImpl::AttributeVisitor::Visit;
        bool myFound = false;
    };
    Finder aFinder;
    theNode.Impl()->VisitAttributes (aFinder);
    return aFinder.myFound;
}

//! A node without attributes: a plain grouping node.
bool IsPlain (const ModelPrs_SceneNode& theNode)
{
    // The null check comes first, so a missing node does not count as a plain one and Impl() is
    // not asked for attributes on it.
    return !theNode.IsNull() && theNode.Impl()->NbAttributes() == 0;
}

//! The single geometry child of a part node.
ModelPrs_Geometry PartGeometry (const ModelPrs_SceneNode& thePart)
{
    // EXPECT is used because the fatal ASSERT macros work only in functions returning void. After
    // a wrong count the function goes on: no child gives a null geometry, several give the first
    // one's.
    const auto& aChildren = Children (thePart);
    EXPECT_EQ (1u, aChildren.size());
    return aChildren.empty() ? ModelPrs_Geometry() : aChildren.front().Geometry();
}

ModelData_Part PartWithBothRepresentations()
{
    // The box part already holds a B-rep; an empty poly representation joins it under the medium
    // level of detail. The names "mesh" and "exact" differ so that a lookup by name can pick
    // either one.
    ModelData_Part aPart = test::MakeBoxPart ("Both", 1., 2., 3.);
    ModelData_PolyRepresentation aPoly (Base_PublicObject::initialized{});
    aPoly.SetName (Base_UTF16String ("mesh"));
    aPart.AddRepresentation (aPoly, ModelData_RM_MediumLOD);
    aPart.BRepRepresentation().SetName (Base_UTF16String ("exact"));
    return aPart;
}

// With a single root the graph is that root's own node, without a grouping node above it, so the
// tests can treat the result as the node of theRoot.
ModelData_Model ModelOf (const ModelData_SceneGraphElement& theRoot)
{
    ModelData_Model aModel (Base_PublicObject::initialized{});
    aModel.AddRoot (theRoot);
    return aModel;
}

}

TEST (ModelPrs_SceneNodeFactoryTest, DemoAssemblyTree)
{
    const ModelPrs_SceneNodeFactory aFactory;
    const ModelPrs_SceneNode aRoot = aFactory.CreateGraph (test::MakeDemoModel(), ModelData_RM_BRep);
    ASSERT_FALSE (aRoot.IsNull());
    EXPECT_TRUE (aRoot.Geometry().IsNull());
    // The size is asserted before the indexing below: child 0 is the box instance, 1 the wheels
    // and 2 the lid.
    ASSERT_EQ (3u, Children (aRoot).size()) << "the single root assembly is the result";

    const ModelPrs_SceneNode aBoxInstance = Children (aRoot)[0];
    EXPECT_FALSE (HasTransformation (aBoxInstance)) << "an instance without transformation gets none";
    ASSERT_EQ (1u, Children (aBoxInstance).size());
    // Instance and part are separate levels. The instance node carries the placement, the part
    // node below it the colour, and the geometry sits one level further down.
    const ModelPrs_SceneNode aBoxPart = Children (aBoxInstance)[0];
    EXPECT_EQ (ModelData_Appearance (ModelData_Color (1.f, 0.f, 0.f)), aBoxPart.Appearance()) << "the part's colour";
    EXPECT_EQ (ModelPrs_GT_BRepRepresentation, PartGeometry (aBoxPart).Type());

    const ModelPrs_SceneNode aWheels = Children (aRoot)[1];
    EXPECT_EQ (test::Translation (20., 0., 0.), aWheels.Transformation());
    EXPECT_EQ (ModelData_Appearance (ModelData_Color (0.f, 0.f, 1.f)), aWheels.Appearance());
    ASSERT_EQ (1u, Children (aWheels).size());
    // The instance node has the assembly's node as its single child, and the two wheel instances
    // come below that. Only the second wheel has a placement of its own.
    const ModelPrs_SceneNode aWheelsAssembly = Children (aWheels)[0];
    ASSERT_EQ (2u, Children (aWheelsAssembly).size());
    const ModelPrs_SceneNode aWheel1 = Children (aWheelsAssembly)[0];
    const ModelPrs_SceneNode aWheel2 = Children (aWheelsAssembly)[1];
    EXPECT_FALSE (HasTransformation (aWheel1));
    EXPECT_EQ (test::Translation (0., 10., 0.), aWheel2.Transformation());
    const ModelPrs_SceneNode aWheelPart1 = Children (aWheel1)[0];
    const ModelPrs_SceneNode aWheelPart2 = Children (aWheel2)[0];
    // Both wheels refer to the same part. The tree is expanded, so the part appears as two nodes
    // under different parents, while the geometry is not duplicated.
    EXPECT_FALSE (aWheelPart1.IsSame (aWheelPart2)) << "each occurrence gets its own node";
    EXPECT_TRUE (PartGeometry (aWheelPart1).IsSame (PartGeometry (aWheelPart2))) << "the shared part shares one geometry";

    const ModelPrs_SceneNode aLidPart = Children (Children (aRoot)[2])[0];
    EXPECT_TRUE (aLidPart.Appearance().IsNull()) << "a part without colour gets no appearance";
    EXPECT_EQ (test::Translation (0., 0., 12.), Children (aRoot)[2].Transformation());
}

TEST (ModelPrs_SceneNodeFactoryTest, ModelConversionTable)
{
    const ModelPrs_SceneNodeFactory aFactory;

    // Roots: none, one, two.
    EXPECT_TRUE (aFactory.CreateGraph (ModelData_Model(), ModelData_RM_Any).IsNull()) << "null model";
    // An initialized model without roots gives a null node just as a null model does, not an empty
    // grouping node.
    EXPECT_TRUE (aFactory.CreateGraph (ModelData_Model (Base_PublicObject::initialized{}), ModelData_RM_Any).IsNull()) << "empty model";
    EXPECT_TRUE (aFactory.CreateGraph (ModelData_Model(), Base_UTF16String ("x")).IsNull());

    // The two parts differ in colour, which is how the checks below tell that the order of the
    // roots is kept: P1 has the red that MakeBoxPart gives by default, P2 is green.
    ModelData_Model aTwo (Base_PublicObject::initialized{});
    aTwo.AddRoot (test::MakeBoxPart ("P1", 1., 1., 1.));
    aTwo.AddRoot (test::MakeBoxPart ("P2", 2., 2., 2., ModelData_Color (0.f, 1.f, 0.f)));
    const ModelPrs_SceneNode aGroup = aFactory.CreateGraph (aTwo, ModelData_RM_Any);
    ASSERT_TRUE (IsPlain (aGroup)) << "two roots go under a plain node";
    ASSERT_EQ (2u, Children (aGroup).size());
    EXPECT_EQ (ModelData_Appearance (ModelData_Color (1.f, 0.f, 0.f)), Children (aGroup)[0].Appearance()) << "visiting order";
    EXPECT_EQ (ModelData_Appearance (ModelData_Color (0.f, 1.f, 0.f)), Children (aGroup)[1].Appearance());

    // Representation choice of a part holding both kinds.
    const ModelData_Model aBoth = ModelOf (PartWithBothRepresentations());
    // The part holds a B-rep and a medium poly. Any takes the poly, but a mask naming BRep takes
    // the B-rep even when MediumLOD would also admit the poly. CoarseLOD alone matches neither, so
    // the part node stays without a child.
    const struct
    {
        ModelData_RepresentationMask Mask;
        int                          Type; //!< -1: no child
    } aMasks[] = {
        { ModelData_RM_Any,       ModelPrs_GT_PolyRepresentation },
        { ModelData_RM_BRep,      ModelPrs_GT_BRepRepresentation },
        { ModelData_RM_Poly,      ModelPrs_GT_PolyRepresentation },
        { ModelData_RM_BRep | ModelData_RM_FineLOD, ModelPrs_GT_BRepRepresentation },
        { ModelData_RM_BRep | ModelData_RM_MediumLOD, ModelPrs_GT_BRepRepresentation },
        { ModelData_RM_CoarseLOD, -1 },
        { ModelData_RM_None,      -1 },
    };
    for (const auto& aCase : aMasks) {
        const ModelPrs_SceneNode aPart = aFactory.CreateGraph (aBoth, aCase.Mask);
        // The part's node exists for every mask in the table; an unmatched mask only leaves out
        // the geometry child.
        ASSERT_FALSE (aPart.IsNull());
        if (aCase.Type < 0) {
            EXPECT_TRUE (Children (aPart).empty()) << "mask " << aCase.Mask;
        } else {
            EXPECT_EQ (aCase.Type, PartGeometry (aPart).Type()) << "mask " << aCase.Mask;
        }
    }

    // Under ModelData_RM_Any a B-rep-only part keeps its B-rep representation.
    const ModelPrs_SceneNode aBRepOnly = aFactory.CreateGraph (ModelOf (test::MakeBoxPart ("B", 1., 1., 1.)), ModelData_RM_Any);
    // Any prefers the poly when there is one, as in the table, and otherwise falls back to the
    // B-rep.
    EXPECT_EQ (ModelPrs_GT_BRepRepresentation, PartGeometry (aBRepOnly).Type());

    // By name.
    EXPECT_EQ (ModelPrs_GT_PolyRepresentation, PartGeometry (aFactory.CreateGraph (aBoth, Base_UTF16String ("mesh"))).Type());
    EXPECT_EQ (ModelPrs_GT_BRepRepresentation, PartGeometry (aFactory.CreateGraph (aBoth, Base_UTF16String ("exact"))).Type());
    // An unknown name acts like an unmatched mask: the part node is made, without children.
    EXPECT_TRUE (Children (aFactory.CreateGraph (aBoth, Base_UTF16String ("other"))).empty());
}

TEST (ModelPrs_SceneNodeFactoryTest, MesherParametersAreShared)
{
    ModelPrs_SceneNodeFactoryParameters aParameters;
    EXPECT_EQ (ModelAlgo_BRepMesherParameters::Medium, aParameters.MesherParameters().GetGranularity());
    EXPECT_TRUE (aParameters.MesherParameters().ComputeNormals());

    const ModelPrs_SceneNodeFactory aFactory (aParameters);
    // The change is made after the factory was built from aParameters. Seeing Fine through the
    // factory therefore means it did not take a snapshot at construction.
    aParameters.SetMesherParameters (ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Fine, false));
    EXPECT_EQ (ModelAlgo_BRepMesherParameters::Fine, aFactory.Parameters().MesherParameters().GetGranularity())
        << "the factory shares the parameters object";
    EXPECT_FALSE (aFactory.Parameters().MesherParameters().ComputeNormals());

    // Built after the change above, so default parameters shared between factories would show Fine
    // here instead of Medium.
    const ModelPrs_SceneNodeFactory anOther;
    EXPECT_EQ (ModelAlgo_BRepMesherParameters::Medium, anOther.Parameters().MesherParameters().GetGranularity())
        << "a default factory has parameters of its own";
}

TEST (ModelPrs_SceneNodeFactoryTest, BIMModels)
{
    const ModelPrs_SceneNodeFactory aFactory;
    EXPECT_TRUE (aFactory.CreateGraph (ModelData_BIMModel(), ModelData_RM_Any).IsNull());
    // As with part models, a BIM model without roots gives a null node.
    EXPECT_TRUE (aFactory.CreateGraph (ModelData_BIMModel (Base_PublicObject::initialized{}), ModelData_RM_Any).IsNull());

    const ModelData_Appearance aConcrete (ModelData_Color (0.5f, 0.5f, 0.5f));
    // The wall has geometry, placement and material, the slab none of them, so the two leaves
    // cover both ends of the conversion.
    ModelData_BIMWall aWall (Base_UTF16String ("Wall"));
    aWall.SetGeometry (ModelOf (test::MakeBoxPart ("WallBox", 5., 0.2, 3.)));
    aWall.SetTransformation (test::Translation (1., 2., 0.));
    // The material is grey while the box part inside is red, so a grey wall node shows that its
    // appearance comes from the material and not from the geometry.
    aWall.SetMaterial (ModelData_BIMMaterial (Base_UTF16String ("Concrete"), aConcrete));
    ModelData_BIMSlab aSlab (Base_UTF16String ("Slab"));

    ModelData_BIMStorey aStorey (Base_UTF16String ("Ground"));
    aStorey.AddElement (aWall);
    aStorey.AddElement (aSlab);
    ModelData_BIMBuilding aBuilding (Base_UTF16String ("House"));
    aBuilding.AddElement (aStorey);
    ModelData_BIMSite aSite (Base_UTF16String ("Site"));
    aSite.AddElement (aBuilding);

    ModelData_BIMModel aModel (Base_PublicObject::initialized{});
    aModel.AddRoot (aSite);
    // The expected tree follows the containment: site, building, storey, then wall and slab in the
    // order they were added. With a single root, the result is the site's node itself.
    const ModelPrs_SceneNode aSiteNode = aFactory.CreateGraph (aModel, ModelData_RM_Any);
    ASSERT_FALSE (aSiteNode.IsNull());
    ASSERT_EQ (1u, Children (aSiteNode).size());
    const ModelPrs_SceneNode aStoreyNode = Children (Children (aSiteNode)[0])[0];
    ASSERT_EQ (2u, Children (aStoreyNode).size());
    const ModelPrs_SceneNode aWallNode = Children (aStoreyNode)[0];
    EXPECT_EQ (test::Translation (1., 2., 0.), aWallNode.Transformation());
    EXPECT_EQ (aConcrete, aWallNode.Appearance());
    // The wall's child is the root node of its geometry model, here a part node. The geometry
    // hangs one level below that, hence PartGeometry on the child and not on the wall.
    ASSERT_EQ (1u, Children (aWallNode).size()) << "the wall's geometry model";
    EXPECT_EQ (ModelPrs_GT_BRepRepresentation, PartGeometry (Children (aWallNode)[0]).Type());
    EXPECT_TRUE (Children (Children (aStoreyNode)[1]).empty()) << "a slab without geometry has no children";
    EXPECT_EQ (1u, Children (aFactory.CreateGraph (aModel, Base_UTF16String ("none"))).size()) << "containers stay without matching representations";

    // Several top-level objects are all kept under a plain node.
    ModelData_BIMModel aTwo (Base_PublicObject::initialized{});
    // The wall is now reachable twice, below the site's storey and as a root of its own. The
    // second occurrence is not dropped as a duplicate, and the group has two children.
    aTwo.AddRoot (aSite);
    aTwo.AddRoot (aWall);
    const ModelPrs_SceneNode aGroup = aFactory.CreateGraph (aTwo, ModelData_RM_Any);
    ASSERT_TRUE (IsPlain (aGroup));
    ASSERT_EQ (2u, Children (aGroup).size());
    EXPECT_EQ (1u, Children (Children (aGroup)[0]).size()) << "the site (with its building) comes first";
    EXPECT_EQ (aConcrete, Children (aGroup)[1].Appearance()) << "then the wall";

    // Single BIM object nodes.
    const ModelPrs_SceneNode aWallObject = aFactory.CreateNode (aWall);
    EXPECT_EQ (test::Translation (1., 2., 0.), aWallObject.Transformation());
    EXPECT_EQ (aConcrete, aWallObject.Appearance());
    EXPECT_TRUE (Children (aWallObject).empty());
    EXPECT_TRUE (IsPlain (aFactory.CreateNode (aSite)));
    // A null BIM object still gives a plain node, whereas a null BIM model gives a null one.
    EXPECT_TRUE (IsPlain (aFactory.CreateNode (ModelData_BIMBaseObject())));
}

// Element refers to Middle, and Middle to Prototype. Only the two ends have geometry, a grey
// cylinder and a red box, so the colours of the resulting children tell which link of the chain
// each came from.
TEST (ModelPrs_SceneNodeFactoryTest, BIMPrototypeChains)
{
    const ModelPrs_SceneNodeFactory aFactory;
    ModelData_BIMWall aPrototype (Base_UTF16String ("Prototype"));
    aPrototype.SetGeometry (ModelOf (test::MakeBoxPart ("Proto", 1., 1., 1.)));
    ModelData_BIMWall aMiddle (Base_UTF16String ("Middle"));
    aMiddle.SetPrototype (aPrototype);
    ModelData_BIMWall anElement (Base_UTF16String ("Element"));
    anElement.SetGeometry (ModelOf (test::MakeCylinderPart ("Own", 1., 2.)));
    anElement.SetPrototype (aMiddle);
    anElement.SetTransformation (test::Translation (5., 0., 0.));

    // The chain is flattened: geometry found along it becomes direct children of one node, nearest
    // object first, with no level for the prototypes in between.
    const ModelPrs_SceneNode aNode = aFactory.CreateGraph (anElement, ModelData_RM_Any);
    ASSERT_EQ (2u, Children (aNode).size()) << "own geometry and the prototype's; the empty middle is skipped";
    EXPECT_EQ (ModelData_Appearance (ModelData_Color (0.5f, 0.5f, 0.5f)), Children (aNode)[0].Appearance()) << "own first";
    EXPECT_EQ (ModelData_Appearance (ModelData_Color (1.f, 0.f, 0.f)), Children (aNode)[1].Appearance());
    EXPECT_FALSE (HasTransformation (aNode)) << "the element graph sets no placement of its own";
    EXPECT_TRUE (aNode.Appearance().IsNull());

    // Starting at Middle leaves out the element's cylinder, because the chain is followed only
    // towards the prototypes. One child remains, the prototype's box.
    EXPECT_EQ (1u, Children (aFactory.CreateGraph (aMiddle, ModelData_RM_BRep)).size());
    // The box part has no poly representation. Its node is still made as a child, and only the
    // geometry below it is missing.
    const ModelPrs_SceneNode aPolyOnly = aFactory.CreateGraph (aMiddle, ModelData_RM_Poly);
    ASSERT_EQ (1u, Children (aPolyOnly).size()) << "a part without matching representation still gives its node";
    EXPECT_TRUE (Children (Children (aPolyOnly)[0]).empty());
    EXPECT_TRUE (IsPlain (aFactory.CreateGraph (ModelData_BIMGeometryElement(), ModelData_RM_Any)));

    // Inside a BIM model the leaf gets the element's placement over the chain.
    ModelData_BIMModel aModel (Base_PublicObject::initialized{});
    // The same element as before, now as the root of a BIM model: here its placement of (5, 0, 0)
    // is set on the node, while the two children stay the same.
    aModel.AddRoot (anElement);
    const ModelPrs_SceneNode aLeaf = aFactory.CreateGraph (aModel, ModelData_RM_Any);
    EXPECT_EQ (test::Translation (5., 0., 0.), aLeaf.Transformation());
    EXPECT_EQ (2u, Children (aLeaf).size());
}

namespace {

// Builds a curve set with one straight curve along X. The trim bounds are asked from the line, so
// the curve runs from aStart to anEnd whatever the line's parametrisation is.
ModelData_DrawingCurveSet Segment (double theLength)
{
    const ModelData_Point2d aStart (0., 0.), anEnd (theLength, 0.);
    const ModelData_Line2d aLine (aStart, ModelData_Direction2d (1., 0.));
    ModelData_DrawingCurveSet aSet (Base_PublicObject::initialized{});
    aSet.AddCurve (ModelData_TrimmedCurve2d (aLine, aLine.Parameter (aStart), aLine.Parameter (anEnd)));
    return aSet;
}

}

TEST (ModelPrs_SceneNodeFactoryTest, DrawingSheets)
{
    const ModelPrs_SceneNodeFactory aFactory;
    EXPECT_TRUE (aFactory.CreateGraph (ModelData_DrawingSheet()).IsNull());
    ModelData_DrawingSheet aSheet (Base_PublicObject::initialized{});
    // A sheet without views gives a null node, not an empty plain one.
    EXPECT_TRUE (aFactory.CreateGraph (aSheet).IsNull()) << "a sheet without views";

    ModelData_DrawingView anUnsupported (Base_PublicObject::initialized{});
    anUnsupported.AddElement (ModelData_DrawingTable (Segment (1.)));
    aSheet.AddView (anUnsupported);
    // The view holds only a table, which is not converted. No empty view node is made, and with no
    // other view the sheet has no node either.
    EXPECT_TRUE (aFactory.CreateGraph (aSheet).IsNull()) << "a view of unsupported kinds gives no node";

    const ModelData_Appearance aRed (ModelData_Color (1.f, 0.f, 0.f));
    // The boolean is the layer's visibility. The curves go on the invisible layer, the points on
    // the visible one and the text on none, which gives the three cases checked at the end.
    ModelData_DrawingLayer aHidden (Base_UTF16String ("hidden"), false);
    ModelData_DrawingLayer aShown (Base_UTF16String ("shown"), true);
    ModelData_DrawingText aText (Base_UTF16String ("T"), ModelData_Point2d());
    ModelData_DrawingCurveSet aCurves = Segment (2.);
    aCurves.SetLayer (aHidden);
    ModelData_DrawingPointSet aPoints (Base_PublicObject::initialized{});
    aPoints.SetLayer (aShown);
    ModelData_DrawingHatch aHatch (1, 0);
    ModelData_DrawingLinearDimension aDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 0.), ModelData_Point2d (5., 3.));

    // The elements are added with their kinds mixed, so the result shows that they are sorted into
    // groups. Six elements go in and five come out, because the table is left out.
    ModelData_DrawingView aView (Base_PublicObject::initialized{});
    aView.AddElement (aText);
    aView.AddElement (aCurves, aRed);
    aView.AddElement (ModelData_DrawingTable (Segment (3.)));
    aView.AddElement (aHatch);
    aView.AddElement (aPoints);
    aView.AddElement (aDimension);
    aSheet.AddView (aView);

    const ModelPrs_SceneNode aResult = aFactory.CreateGraph (aSheet);
    ASSERT_TRUE (IsPlain (aResult));
    // The sheet holds two views by now, and the earlier one with only a table still adds no child.
    ASSERT_EQ (1u, Children (aResult).size()) << "only the view that made a node";
    const ModelPrs_SceneNode aViewNode = Children (aResult)[0];
    ASSERT_EQ (4u, Children (aViewNode).size()) << "text, curve, hatch and dimension groups";

    const auto& aGroups = Children (aViewNode);
    ASSERT_EQ (1u, Children (aGroups[0]).size());
    // Curve and point sets share one group, in the order they were added, although the hatch was
    // added between them. The other three groups have a single element each.
    ASSERT_EQ (2u, Children (aGroups[1]).size());
    ASSERT_EQ (1u, Children (aGroups[2]).size());
    ASSERT_EQ (1u, Children (aGroups[3]).size());
    for (const ModelPrs_SceneNode& aGroup : aGroups) {
        EXPECT_TRUE (IsPlain (aGroup));
        for (const ModelPrs_SceneNode& anElement : Children (aGroup)) {
            EXPECT_EQ (ModelPrs_GT_DrawingElement, anElement.Geometry().Type());
        }
    }
    const ModelPrs_SceneNode aCurveNode = Children (aGroups[1])[0];
    // The red was passed to the view along with the element, not set on the curve set itself.
    EXPECT_EQ (aRed, aCurveNode.Appearance()) << "the view's appearance of the element";
    EXPECT_EQ (ModelPrs_VM_Hidden, aCurveNode.VisibilityMode()) << "on an invisible layer";
    const ModelPrs_SceneNode aPointNode = Children (aGroups[1])[1];
    // A visible layer leaves the mode undefined and does not set an explicit visible mode; only an
    // invisible layer puts a value on the node.
    EXPECT_EQ (ModelPrs_VM_Undefined, aPointNode.VisibilityMode()) << "on a visible layer";
    EXPECT_TRUE (aPointNode.Appearance().IsNull());
    EXPECT_EQ (ModelPrs_VM_Undefined, Children (aGroups[0])[0].VisibilityMode()) << "no layer";

    // A single drawing element node ignores appearance and layer.
    const ModelPrs_SceneNode aSingle = aFactory.CreateNode (aCurves);
    EXPECT_EQ (ModelPrs_GT_DrawingElement, aSingle.Geometry().Type());
    EXPECT_TRUE (aSingle.Geometry().IsSame (aCurveNode.Geometry()));
    EXPECT_EQ (ModelPrs_VM_Undefined, aSingle.VisibilityMode());
}

namespace {

// A callback with an empty body. The test needs only its identity, to see that the node keeps the
// very pointer it was given.
class CountingCallback : public ModelPrs_RepresentationComputedCallback
{
public:
    void RepresentationComputed (ModelData_Representation&, const ModelPrs_SceneNode&) override {}
};

}

TEST (ModelPrs_SceneNodeFactoryTest, SingleObjects)
{
    const ModelPrs_SceneNodeFactory aFactory;

    // Scene-graph elements.
    const ModelData_Part aPart = test::MakeBoxPart ("P", 1., 1., 1.);
    // In contrast to CreateGraph, the part's B-rep is not converted: the node has the colour but
    // neither a child nor a geometry.
    const ModelPrs_SceneNode aPartNode = aFactory.CreateNode (aPart);
    EXPECT_EQ (ModelData_Appearance (ModelData_Color (1.f, 0.f, 0.f)), aPartNode.Appearance());
    EXPECT_TRUE (Children (aPartNode).empty());
    EXPECT_TRUE (aPartNode.Geometry().IsNull());
    const ModelPrs_SceneNode aPlaced = aFactory.CreateNode (ModelData_Instance (aPart, test::Translation (1., 0., 0.)));
    EXPECT_EQ (test::Translation (1., 0., 0.), aPlaced.Transformation());
    // A null transformation leaves the attribute out altogether.
    EXPECT_FALSE (HasTransformation (aFactory.CreateNode (ModelData_Instance (aPart, ModelData_Transformation()))));
    // A null scene-graph element gives a plain node, while the null representation below gives a
    // null node.
    EXPECT_TRUE (IsPlain (aFactory.CreateNode (ModelData_SceneGraphElement())));

    // Representations.
    EXPECT_TRUE (aFactory.CreateNode (ModelData_Representation()).IsNull());
    const ModelData_BRepRepresentation aBRep = aPart.BRepRepresentation();
    EXPECT_EQ (ModelPrs_GT_BRepRepresentation, aFactory.CreateNode (aBRep).Geometry().Type());
    // A representation converted alone and one reached through its part end in the same geometry
    // object. The node made alone carries the geometry itself, whereas in the graph it sits on the
    // part's child.
    EXPECT_TRUE (aFactory.CreateNode (aBRep).Geometry().IsSame (PartGeometry (aFactory.CreateGraph (ModelOf (aPart), ModelData_RM_BRep))));
    EXPECT_EQ (ModelPrs_GT_PolyRepresentation,
               aFactory.CreateNode (ModelData_PolyRepresentation (Base_PublicObject::initialized{})).Geometry().Type());

    // A body with its representation's appearance.
    const ModelData_Body aBody = aBRep.Get().Access (0);
    const ModelData_Appearance aGreen (ModelData_Color (0.f, 1.f, 0.f));
    ModelData_BRepRepresentation aColoured = aBRep;
    // The appearance belongs to the pair of body and representation, so CreateNode needs both to
    // find the green for this body.
    aColoured.SetAppearance (aBody, aGreen);
    const ModelPrs_SceneNode aBodyNode = aFactory.CreateNode (aBody, aColoured);
    EXPECT_EQ (ModelPrs_GT_Body, aBodyNode.Geometry().Type());
    EXPECT_EQ (aGreen, aBodyNode.Appearance());

    // Null single objects give nodes without geometry.
    const ModelPrs_SceneNode aNulls[] = {
        aFactory.CreateNode (ModelData_PolyVertexSet()),
        aFactory.CreateNode (ModelData_PMIGraphicalElement()),
        aFactory.CreateNode (ModelData_DrawingElement()),
        aFactory.CreateNode (ModelData_Body(), aBRep),
        aFactory.CreateNode (aBody, ModelData_BRepRepresentation()),
    };
    // The last two entries each lack one half of the pair of body and representation; either gap
    // is enough to leave the geometry out. The node itself exists in all cases.
    for (const ModelPrs_SceneNode& aNode : aNulls) {
        EXPECT_FALSE (aNode.IsNull());
        EXPECT_TRUE (aNode.Geometry().IsNull());
    }
    // An initialized element without content does get its geometry; only a null one goes without.
    EXPECT_EQ (ModelPrs_GT_PMIGraphicalElement,
               aFactory.CreateNode (ModelData_PMIGraphicalElement (Base_PublicObject::initialized{})).Geometry().Type());

    // Representation nodes computed by the scene at the next update.
    const auto aCallback = std::make_shared<CountingCallback>();
    EXPECT_TRUE (aFactory.Impl()->CreateNode (ModelData_Representation(), aCallback).IsNull());
    // The node only stores the request: representation and callback are in its flush data, and it
    // has no geometry yet.
    const ModelPrs_SceneNode aPending = aFactory.Impl()->CreateNode (aBRep, aCallback);
    ASSERT_FALSE (aPending.IsNull());
    EXPECT_TRUE (aPending.Impl()->FlushData().Representation().IsSame (aBRep));
    EXPECT_EQ (aCallback, aPending.Impl()->FlushData().Callback());
    EXPECT_TRUE (aPending.Geometry().IsNull());
    const ModelPrs_SceneNode aNoCallback = aFactory.Impl()->CreateNode (aBRep, std::shared_ptr<ModelPrs_RepresentationComputedCallback>());
    ASSERT_FALSE (aNoCallback.IsNull());
    // Without a callback the node is still made, but nothing is stored for a later computation.
    EXPECT_TRUE (aNoCallback.Impl()->FlushData().IsNull());
}
