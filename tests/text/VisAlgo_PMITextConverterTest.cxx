// PMI tables to polylines and meshed text: a note with a leader and a frame
// on a shifted plane, texts along their direction, saved views before items.

#include "common/PMITestShapes.hxx"

#include <movri/Font_FontProperties.hxx>
#include <movri/VisAlgo_PMITextConverter.hxx>

#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>
#include <movri/core/ModelData_PMIOutlinedComponent.hxx>
#include <movri/core/ModelData_PMIPlane.hxx>
#include <movri/core/ModelData_PMITable.hxx>
#include <movri/core/ModelData_PMITextComponent.hxx>
#include <movri/core/ModelData_Plane.hxx>
#include <movri/core/ModelData_PolyLineSet.hxx>
#include <movri/core/ModelData_PolyVertexSetImpl.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <TopoDS_Wire.hxx>

#include <gtest/gtest.h>

#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

using test::Frame;
using test::Segment;

//! Every vertex of the triangle sets, moved by each set's transformation.
std::vector<gp_Pnt> TextPoints (const ModelData_PolyShapeList& theList)
{
    std::vector<gp_Pnt> aPoints;
    for (const ModelData_PolyVertexSet& aSet : theList) {
        // The cast gives a null set for shapes of another kind, which is how the polylines are
        // passed over and only the text's triangles are collected.
        const ModelData_IndexedTriangleSet aTriangles = ModelData_IndexedTriangleSet::Cast (aSet);
        if (aTriangles.IsNull()) {
            continue;
        }
        // The transformation is applied here by hand, so that the tests can compare the returned
        // points directly with coordinates in space.
        const gp_Trsf& aTrsf = aSet.VertexSetImpl()->Transformation().ToOCC();
        for (std::size_t i = 0; i < aTriangles.NumberOfVertices(); ++i) {
            const ModelData_Point aPoint = aTriangles.Coordinate (i);
            aPoints.push_back (gp_Pnt (aPoint.X(), aPoint.Y(), aPoint.Z()).Transformed (aTrsf));
        }
    }
    return aPoints;
}

// Keeps the polyline sets in the order in which they stand in the list and drops the triangle sets
// between them. NoteWithALeader relies on that order when it takes index 0 for the leader and
// index 1 for the frame.
std::vector<ModelData_PolyLineSet> LineSets (const ModelData_PolyShapeList& theList)
{
    std::vector<ModelData_PolyLineSet> aSets;
    for (const ModelData_PolyVertexSet& aSet : theList) {
        const ModelData_PolyLineSet aLines = ModelData_PolyLineSet::Cast (aSet);
        if (!aLines.IsNull()) {
            aSets.push_back (aLines);
        }
    }
    return aSets;
}

// Builds a note in the plane's own 2D coordinates: a leader from (0, 0) to (10, 5), then a framed
// text whose origin is the leader's end. The leader is added before the text, and the first test
// expects the converted shapes in the same order.
ModelData_PMIGraphicalElement Note (const Base_UTF16String& theText, const ModelData_Plane& thePlane)
{
    // The tag constructor gives an element that can be filled. The default constructor is used
    // further down for an item that has no graphics.
    ModelData_PMIGraphicalElement anElement (Base_PublicObject::initialized{});
    anElement.SetPlane (ModelData_PMIPlane (thePlane));
    anElement.AddComponent (ModelData_PMIOutlinedComponent (Segment (0., 0., 10., 5.)));
    anElement.AddComponent (ModelData_PMITextComponent (theText, ModelData_Point2d (10., 5.),
                                                        ModelData_Direction2d (1., 0.), 3.5f,
                                                        Frame (9.5, 4.5, 30., 10.)));
    return anElement;
}

}

TEST (PMITextConverterTest, NoteWithALeader)
{
    // The plane z = 2, its X and Y along the world's.
    const ModelData_Plane aPlane (ModelData_Axis3Placement (ModelData_Point (0., 0., 2.), ModelData_Direction (0., 0., 1.),
                                                            ModelData_Direction (1., 0., 0.)));
    ModelData_PMITable aTable (Base_PublicObject::initialized{});
    aTable.AddPMIData (ModelData_PMIData (Note ("NOTE", aPlane), "note"));
    // An item without graphics must be passed over without adding a shape or stopping the
    // conversion. The size check below would notice anything it added.
    aTable.AddPMIData (ModelData_PMIData (ModelData_PMIGraphicalElement(), "no graphics"));

    const ModelData_PolyRepresentation aRepresentation = VisAlgo_PMITextConverter::Convert (aTable);
    const ModelData_PolyShapeList aList = aRepresentation.Get();
    ASSERT_FALSE (aList.IsNull());

    // The leader, then the glyphs, then the frame.
    const std::vector<ModelData_PolyLineSet> aLines = LineSets (aList);
    // Fatal on a mismatch, because both entries are indexed below.
    ASSERT_EQ (aLines.size(), 2u);
    // Compares the implementations, not the coordinates: the first shape of the whole list has to
    // be the very set that LineSets found first, so no glyph comes before the leader.
    EXPECT_TRUE (ModelData_PolyLineSet::Cast (aList[0]).LineSetImpl() == aLines[0].LineSetImpl());
    ASSERT_EQ (aLines[0].NumberOfPolyLines(), 1u);
    const ModelData_Point aStart = aLines[0].Coordinate (0, 0);
    const ModelData_Point anEnd = aLines[0].Coordinate (0, aLines[0].NumberOfVertices (0) - 1);
    // Distances are not negative, so a sum near zero holds both ends in place at once. The 2D ends
    // (0, 0) and (10, 5) have to come out at z = 2, the height of the plane.
    EXPECT_NEAR (aStart.Distance (ModelData_Point (0., 0., 2.)) + anEnd.Distance (ModelData_Point (10., 5., 2.)), 0., 1e-9);
    EXPECT_EQ (aLines[1].NumberOfPolyLines(), 4u) << "the frame's four sides";

    const std::vector<gp_Pnt> aText = TextPoints (aList);
    ASSERT_FALSE (aText.empty());
    // Two polyline sets, the leader and the frame, plus a triangle set for each of the four
    // letters make six shapes.
    EXPECT_EQ (aList.Size(), 2u + 4u) << "N, O, T and E: one face each";
    for (const gp_Pnt& aPoint : aText) {
        EXPECT_NEAR (aPoint.Z(), 2., 1e-9);
        EXPECT_GE (aPoint.X(), 10. - 1e-6);
        EXPECT_LE (aPoint.X(), 30.);
        EXPECT_GE (aPoint.Y(), 5. - 0.1) << "on the baseline through the origin (round letters overshoot a little)";
        EXPECT_LE (aPoint.Y(), 10.);
    }
    // A default-constructed table is accepted and gives an empty list.
    EXPECT_TRUE (VisAlgo_PMITextConverter::Convert (ModelData_PMITable()).Get().IsEmpty());
}

TEST (PMITextConverterTest, TextRunsAlongItsDirection)
{
    // The converter adds to a representation made by the caller, so it has to be an initialized
    // one.
    ModelData_PolyRepresentation aRepresentation (Base_PublicObject::initialized{});
    Font_FontProperties aProperties (5.);
    // The direction (0, 1) turns the baseline from X to Y. The same quarter turn takes the
    // letters' upward direction from +Y to -X, so they occupy x from 1 downwards while the text
    // advances from y = 2.
    const ModelData_PMITextComponent anUpward ("HH", ModelData_Point2d (1., 2.), ModelData_Direction2d (0., 1.), 5.f);
    VisAlgo_PMITextConverter::ConvertPMITextComponentToPolyRep (anUpward, ModelData_Plane(), aRepresentation, aProperties);
    const std::vector<gp_Pnt> aPoints = TextPoints (aRepresentation.Get());
    ASSERT_FALSE (aPoints.empty());
    // Starts below any coordinate expected here, so the first point replaces it.
    double aYMax = -1e9;
    for (const gp_Pnt& aPoint : aPoints) {
        EXPECT_LE (aPoint.X(), 1. + 1e-6) << "the glyphs stand to the left of a text running up";
        EXPECT_GE (aPoint.X(), 1. - 5.);
        EXPECT_GE (aPoint.Y(), 2. - 1e-6);
        aYMax = std::max (aYMax, aPoint.Y());
    }
    // The text starts at y = 2, so passing 6 means that it runs more than 4 units along its
    // direction.
    EXPECT_GT (aYMax, 2. + 4.) << "two letters upward";

    ModelData_PolyRepresentation anUntouched (Base_PublicObject::initialized{});
    // A default-constructed component adds nothing, and the representation handed in stays empty.
    VisAlgo_PMITextConverter::ConvertPMITextComponentToPolyRep (ModelData_PMITextComponent(), ModelData_Plane(),
                                                                anUntouched, aProperties);
    EXPECT_TRUE (anUntouched.Get().IsEmpty());
}

TEST (PMITextConverterTest, OnlyTheFirstSavedViewIsShown)
{
    const ModelData_Plane aPlane (0., 0., 1., 0.);
    // The two views hold segments with different ends, (1, 0) and (0, 7), so the end point found
    // at the bottom tells which view was converted. Neither element is given a plane; the expected
    // point shows that they are placed in the world's XY plane.
    ModelData_PMIGraphicalElement aFirst (Base_PublicObject::initialized{});
    aFirst.AddComponent (ModelData_PMIOutlinedComponent (Segment (0., 0., 1., 0.)));
    ModelData_PMIGraphicalElement aSecond (Base_PublicObject::initialized{});
    aSecond.AddComponent (ModelData_PMIOutlinedComponent (Segment (0., 0., 0., 7.)));

    ModelData_PMITable aTable (Base_PublicObject::initialized{});
    // This item would give a leader, glyphs and a frame if items were converted beside the views,
    // and the list would then hold more than one shape.
    aTable.AddPMIData (ModelData_PMIData (Note ("ITEM", aPlane)));
    ModelData_PMISavedView aView ("first");
    aView.AddGraphicalElement (aFirst);
    ModelData_PMISavedView anOther ("second");
    anOther.AddGraphicalElement (aSecond);
    // The order of these two calls decides which view counts as the first.
    aTable.AddSavedView (aView);
    aTable.AddSavedView (anOther);

    const ModelData_PolyShapeList aList = VisAlgo_PMITextConverter::Convert (aTable).Get();
    // Fatal, since the next line reads the first entry.
    ASSERT_EQ (aList.Size(), 1u) << "the first view's one element; not the items, not the second view";
    const ModelData_PolyLineSet aLines = ModelData_PolyLineSet::Cast (aList[0]);
    ASSERT_FALSE (aLines.IsNull());
    // The last vertex of the second view's segment would be at (0, 7, 0) instead.
    EXPECT_NEAR (aLines.Coordinate (0, aLines.NumberOfVertices (0) - 1).Distance (ModelData_Point (1., 0., 0.)), 0., 1e-9);
}
