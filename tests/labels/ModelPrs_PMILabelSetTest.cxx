// PMI label sets and the scene display backend's hooks for label objects:
// the PMI builder, instances, precomputation, appearance update and the
// dimensions' highlight drawer.

#include "LabelTestTools.hxx"
#include "ModelPrs_OCCInteractiveObjectBuilder.hxx"
#include "common/PMITestShapes.hxx"

#include <movri/ModelPrs_AppearanceHelper.hxx>
#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/ModelPrs_MeasurementFactory.hxx>
#include <movri/ModelPrs_OCCLabelInteractiveObject.hxx>
#include <movri/ModelPrs_OCCSceneNodeData.hxx>
#include <movri/ModelPrs_PMIHelper.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Axis3Placement.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>
#include <movri/core/ModelData_PMIOutlinedComponent.hxx>
#include <movri/core/ModelData_PMIPlane.hxx>
#include <movri/core/ModelData_PMISymbolComponent.hxx>
#include <movri/core/ModelData_PMITextComponent.hxx>
#include <movri/core/ModelData_PMITriangulatedComponent.hxx>
#include <movri/core/ModelData_Plane.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_Vertex.hxx>
#include <movri/core/X3DShape_AppearanceHelper.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <PrsDim_Dimension.hxx>
#include <TopoDS_Wire.hxx>

#include <gtest/gtest.h>

using namespace movri;
using namespace movri::internal;

namespace {

using test::Frame;
using test::Segment;

// Makes one right triangle at z = 0 with legs of length 1, its first corner at (theX, 0, 0). That
// corner tells the triangles apart after a merge: Triangle (5.) is the one whose first coordinate
// reads (5, 0, 0).
ModelData_IndexedTriangleSet Triangle (double theX)
{
    ModelData_IndexedTriangleSet aSet;
    aSet.AddCoordinates ({ ModelData_Point (theX, 0., 0.), ModelData_Point (theX + 1., 0., 0.), ModelData_Point (theX, 1., 0.) });
    return aSet;
}

// Goes through the initialized tag, so the element can be given a plane and components. The
// default-constructed element is a case of its own and is covered beside this one in the first
// test.
ModelData_PMIGraphicalElement Element()
{
    return ModelData_PMIGraphicalElement (Base_PublicObject::initialized{});
}

// Compares with a tolerance because the expected points come out of a mapping through a plane. A
// failure is reported at the lines in here, not at the caller's, so look at the printed values to
// tell which call it was.
void ExpectPoint (const ModelData_Point& theActual, double theX, double theY, double theZ)
{
    EXPECT_NEAR (theX, theActual.X(), 1e-9);
    EXPECT_NEAR (theY, theActual.Y(), 1e-9);
    EXPECT_NEAR (theZ, theActual.Z(), 1e-9);
}

}

// Runs the same checks on a default-constructed element and on an initialized one that has no
// components. Both must give an empty set and not an exception, since the helper takes either.
TEST (ModelPrs_PMILabelSetTest, ElementsWithoutComponentsGiveEmptySets)
{
    for (const ModelData_PMIGraphicalElement& anElement : { ModelData_PMIGraphicalElement(), Element() }) {
        const ModelPrs_LabelSet aSet = ModelPrs_PMIHelper::CreateLabelSet (anElement);
        EXPECT_TRUE (aSet.labels.empty());
        EXPECT_TRUE (aSet.polyLines.IsNull());
        EXPECT_TRUE (aSet.triangles.IsNull());
        EXPECT_TRUE (aSet.IsEmpty());
    }
}

// Puts an outline between two texts, so that the label indices can only be right if labels are
// numbered among themselves: the outline goes to the poly lines and "second" is label 1, not 2.
TEST (ModelPrs_PMILabelSetTest, TextsLieOnTheDefaultPlaneInComponentOrder)
{
    ModelData_PMIGraphicalElement anElement = Element();
    anElement.SetPlane (ModelData_PMIPlane (ModelData_Plane()));
    anElement.AddComponent (ModelData_PMITextComponent (Base_UTF16String ("first"), ModelData_Point2d (2., 3.),
                                                        ModelData_Direction2d (0., 1.), 2.5f));
    anElement.AddComponent (ModelData_PMIOutlinedComponent (Segment (0., 0., 5., 0.)));
    anElement.AddComponent (ModelData_PMITextComponent (Base_UTF16String ("second"), ModelData_Point2d (), ModelData_Direction2d (1., 0.),
                                                        1.f, Frame (-0.5, -0.5, 4., 1.5)));
    const ModelPrs_LabelSet aSet = ModelPrs_PMIHelper::CreateLabelSet (anElement);
    ASSERT_EQ (2u, aSet.labels.size());
    const ModelPrs_LabelData& aFirst = *aSet.labels[0];
    EXPECT_EQ ("first", aFirst.text.ToUTF8());
    // On the default plane the text's 2D position (2, 3) becomes (2, 3, 0), and its 2D direction
    // (0, 1) becomes (0, 1, 0). The next test uses a tilted plane, where the two mappings differ
    // visibly.
    ExpectPoint (aFirst.position, 2., 3., 0.);
    EXPECT_EQ (ModelData_Direction (0., 1., 0.), aFirst.textDirection);
    EXPECT_FLOAT_EQ (2.5f, aFirst.textProperties.FontSize());
    EXPECT_EQ (ModelData_TextProperties::BottomLeft, aFirst.textProperties.Justification());
    EXPECT_TRUE (aFirst.fontName.IsEmpty());
    EXPECT_TRUE (aFirst.transformation.IsIdentity());
    EXPECT_TRUE (aFirst.plane.Pln().Position().IsCoplanar (gp_Ax3(), 1e-12, 1e-12));
    EXPECT_EQ ("second", aSet.labels[1]->text.ToUTF8());
    // The outline, then the text's frame of four edges.
    EXPECT_EQ (1u + 4u, aSet.polyLines.NumberOfPolyLines());
    EXPECT_TRUE (aSet.triangles.IsNull());
}

// Works on a plane whose axes differ from the world's, so that a 2D value copied straight into X
// and Y shows up as an error. The plane's Y is its normal times its X: (0, -1, 0) x (1, 0, 0) =
// (0, 0, 1).
TEST (ModelPrs_PMILabelSetTest, PlacementOnTheElementsPlane)
{
    // The plane through (1, 2, 3) facing -Y; its X runs along +X, its Y along +Z.
    ModelData_PMIGraphicalElement anElement = Element();
    anElement.SetPlane (ModelData_PMIPlane (ModelData_Plane (
        ModelData_Axis3Placement (ModelData_Point (1., 2., 3.), ModelData_Direction (0., -1., 0.), ModelData_Direction (1., 0., 0.)))));
    anElement.AddComponent (ModelData_PMITextComponent (Base_UTF16String ("A"), ModelData_Point2d (2., 1.), ModelData_Direction2d (0., 1.), 1.f,
                                                        Segment (0., 0., 2., 1.)));
    anElement.AddComponent (ModelData_PMISymbolComponent (ModelData_PMISymbolComponent::DatumTarget, ModelData_Point2d (5., 5.), 4.f));
    anElement.AddComponent (ModelData_PMISymbolComponent (ModelData_PMISymbolComponent::None, ModelData_Point2d(), 4.f));
    const ModelPrs_LabelSet aSet = ModelPrs_PMIHelper::CreateLabelSet (anElement);
    ASSERT_EQ (3u, aSet.labels.size());
    // Plane coordinates (2, 1) map to (1, 2, 3) + 2 * (1, 0, 0) + 1 * (0, 0, 1) = (3, 2, 4). The
    // text direction (0, 1) follows the plane's Y and so becomes (0, 0, 1).
    ExpectPoint (aSet.labels[0]->position, 3., 2., 4.);
    EXPECT_EQ (ModelData_Direction (0., 0., 1.), aSet.labels[0]->textDirection);
    EXPECT_NEAR (-1., aSet.labels[0]->plane.Pln().Axis().Direction().Y(), 1e-12);
    ExpectPoint (aSet.polyLines.Coordinate (0, 1), 3., 2., 4.);
    // The symbol's two texts: bottom left, along the plane's X direction, on the plane.
    for (std::size_t i = 1; i < 3; ++i) {
        const ModelPrs_LabelData& aLabel = *aSet.labels[i];
        EXPECT_EQ (ModelData_TextProperties::BottomLeft, aLabel.textProperties.Justification());
        EXPECT_EQ (ModelData_Direction (1., 0., 0.), aLabel.textDirection);
        // The plane faces -Y through y = 2, so a point lies on it exactly when its Y is 2,
        // whatever the symbol's layout makes of the other two coordinates.
        EXPECT_NEAR (2., aLabel.position.Y(), 1e-9);
    }
    EXPECT_EQ ("\xC3\x98", aSet.labels[1]->text.ToUTF8());
    EXPECT_EQ ("A1", aSet.labels[2]->text.ToUTF8());
    // The outline, the symbol's circle and its dividing line; the type 0 symbol adds nothing.
    EXPECT_EQ (3u, aSet.polyLines.NumberOfPolyLines());
}

// Covers the merge of triangles from different kinds of component. The faces add up to 1 + 0 + 1 +
// 1 = 3, the default-constructed triangle set giving none, and they keep the order in which the
// components were added.
TEST (ModelPrs_PMILabelSetTest, FilledPartsMergeIntoOneTriangleSet)
{
    ModelData_PMIGraphicalElement anElement = Element();
    anElement.AddComponent (ModelData_PMITriangulatedComponent (Triangle (0.)));
    anElement.AddComponent (ModelData_PMITriangulatedComponent (ModelData_IndexedTriangleSet()));
    anElement.AddComponent (ModelData_PMISymbolComponent (ModelData_PMISymbolComponent::FilledArrow, ModelData_Point2d (10., 0.), 3.f));
    anElement.AddComponent (ModelData_PMITriangulatedComponent (Triangle (5.)));
    const ModelPrs_LabelSet aSet = ModelPrs_PMIHelper::CreateLabelSet (anElement);
    ASSERT_FALSE (aSet.triangles.IsNull());
    EXPECT_EQ (3u, aSet.triangles.NumberOfFaces());
    // The arguments are the face and then the corner. Face 1 starts at the arrow's position (10,
    // 0), and face 2 at the corner of Triangle (5.), which shows that the merge shifted neither
    // set's points onto the other's.
    ExpectPoint (aSet.triangles.Coordinate (1, 0), 10., 0., 0.);
    ExpectPoint (aSet.triangles.Coordinate (2, 0), 5., 0., 0.);
    EXPECT_TRUE (aSet.labels.empty());
    EXPECT_FALSE (aSet.IsEmpty());
}

TEST (ModelPrs_PMILabelSetTest, TextsThatCannotBeLaidOutAreRefusedBeforeTheyReachTheElement)
{
    // A text whose font size lays nothing out does not vanish from the label
    // set unseen: the component is refused when it is made (with its outline).
    ModelData_PMIGraphicalElement anElement = Element();
    anElement.AddComponent (ModelData_PMITextComponent (Base_UTF16String ("one"), ModelData_Point2d(), ModelData_Direction2d (1., 0.), 1.f));
    EXPECT_THROW (anElement.AddComponent (ModelData_PMITextComponent (Base_UTF16String ("zero"), ModelData_Point2d(),
                                                                      ModelData_Direction2d (1., 0.), 0.f, Frame (0., 0., 1., 1.))),
                  Base_Exception);
    const ModelPrs_LabelSet aSet = ModelPrs_PMIHelper::CreateLabelSet (anElement);
    // The refused component must leave the element as it was: one label from "one", and no poly
    // lines, although the refused text came with a frame of four edges.
    ASSERT_EQ (1u, aSet.labels.size());
    EXPECT_EQ (Base_UTF16String ("one"), aSet.labels.front()->text);
    EXPECT_EQ (0u, aSet.polyLines.NumberOfPolyLines());
}

// Follows one text from the PMI element through geometry and label object to a scene node
// instance. The instance shows the label object and does not copy it, so precomputing and
// recolouring through the instance are checked on aLabel itself.
TEST (ModelPrs_PMILabelSetTest, BuilderMakesAPrecomputedLabelObjectThatInstancesShowWithItsHighlight)
{
    test::RegisterLabelFonts();
    ModelData_PMIGraphicalElement anElement = Element();
    anElement.AddComponent (ModelData_PMITextComponent (Base_UTF16String ("Note"), ModelData_Point2d(), ModelData_Direction2d (1., 0.), 3.f));
    const ModelPrs_Geometry aGeometry = ModelPrs_GeometryFactory::Instance()->Create (anElement);
    const ModelData_Appearance aRed (ModelData_Color (1.f, 0.f, 0.f));
    // DownCast gives a null handle when the builder made another kind of object, so the assertion
    // below checks the type as well as that something was built.
    const Handle(ModelPrs_OCCLabelInteractiveObject) aLabel =
        Handle(ModelPrs_OCCLabelInteractiveObject)::DownCast (ModelPrs_OCCInteractiveObjectBuilder::Build (aGeometry, aRed));
    ASSERT_FALSE (aLabel.IsNull());
    EXPECT_TRUE (aLabel->Appearance().IsSame (aRed));

    // An empty element builds nothing.
    EXPECT_TRUE (ModelPrs_OCCInteractiveObjectBuilder::Build (ModelPrs_GeometryFactory::Instance()->Create (Element()), aRed).IsNull());

    boost::intrusive_ptr<ModelPrs_OCCSceneNodeData> aPrototype (new ModelPrs_OCCSceneNodeData (aLabel));
    const boost::intrusive_ptr<ModelPrs_SceneNodeData> anInstance = aPrototype->CreateInstance (ModelData_Transformation());
    const Handle(AIS_InteractiveObject)& anInstanceObject = static_cast<ModelPrs_OCCSceneNodeData*> (anInstance.get())->Object();
    ASSERT_FALSE (anInstanceObject.IsNull());
    // Compares handles, so the instance must carry the very same shared drawer and not one with
    // equal settings. The instance's object has its own highlight attributes, which is why they
    // are checked here and not on the label.
    EXPECT_EQ (ModelPrs_OCCLabelInteractiveObject::CustomizedHighlightDrawer(), anInstanceObject->HilightAttributes());

    // The state before is checked too: building the object and making an instance must not lay out
    // the text already, or the check after the precomputation would prove nothing. One text gives
    // one shape, not one per letter.
    EXPECT_FALSE (aLabel->Texts().IsComputed());
    PrecomputePresentation (anInstanceObject, 1);
    EXPECT_TRUE (aLabel->Texts().IsComputed());
    EXPECT_EQ (1u, aLabel->Texts().Shapes().size());

    // The appearance update through the instance reaches the label object, on both paths.
    const ModelData_Appearance aBlue (ModelData_Color (0.f, 0.f, 1.f));
    ModelPrs_AppearanceHelper::UpdateAppearance (anInstanceObject, aBlue, -1, true);
    EXPECT_TRUE (aLabel->Appearance().IsSame (aBlue));
    ModelPrs_AppearanceHelper::UpdateAppearance (anInstanceObject, X3DShape_AppearanceHelper::Convert (aRed, false), -1, true);
    // The second update hands over a converted appearance, so the label cannot hold aRed itself
    // and IsSame would not do. The colour is compared instead, after making sure that there is
    // one: red back to 1 and the earlier blue gone.
    ASSERT_FALSE (aLabel->Appearance().GenericColor().IsNull());
    EXPECT_NEAR (1.f, aLabel->Appearance().GenericColor().Value().R(), 1e-6f);
    EXPECT_NEAR (0.f, aLabel->Appearance().GenericColor().Value().B(), 1e-6f);
}

// A distance between two vertices 10 apart is built the same way as PMI, but gives an OCCT
// dimension and not a label object. It must still use the drawer of the label objects, compared as
// a handle.
TEST (ModelPrs_PMILabelSetTest, DimensionsUseTheLabelHighlight)
{
    ModelPrs_MeasurementFactory aFactory;
    const ModelPrs_Measurement aDistance = aFactory.CreateDistance (
        ModelData_Vertex (BRepBuilderAPI_MakeVertex (gp_Pnt (0., 0., 0.)).Vertex()),
        ModelData_Vertex (BRepBuilderAPI_MakeVertex (gp_Pnt (10., 0., 0.)).Vertex()));
    ASSERT_FALSE (aDistance.IsNull());
    const Handle(AIS_InteractiveObject) aDimension =
        ModelPrs_OCCInteractiveObjectBuilder::Build (ModelPrs_GeometryFactory::Instance()->Create (aDistance), ModelData_Appearance());
    ASSERT_TRUE (aDimension->IsKind (STANDARD_TYPE (PrsDim_Dimension)));
    EXPECT_EQ (ModelPrs_OCCLabelInteractiveObject::CustomizedHighlightDrawer(), aDimension->HilightAttributes());
}
