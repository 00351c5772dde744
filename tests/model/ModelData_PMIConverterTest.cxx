/*
 * Checks how PMI drawing data becomes plain polylines, triangles and texts, and how X3D face sets
 * come back as one triangle set. Outlines and symbols are given in a plane's 2D coordinates, so
 * their expected points take two steps: the plane's axes place them in space, then the
 * transformation moves them. Triangle sets are instead turned into closed polylines, or converted
 * to X3D face sets, merged and wrapped again. Input with nothing to draw is expected to give null
 * or empty results, while a face index outside the coordinates is expected to throw.
 */
#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_IndexedTriangleSetImpl.hxx>
#include <movri/core/ModelData_PMIConverterImpl.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>
#include <movri/core/ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <movri/core/ModelData_PMISymbolComponent.hxx>
#include <movri/core/ModelData_PMISymbolComponentImpl.hxx>
#include <movri/core/ModelData_PMITextComponent.hxx>
#include <movri/core/ModelData_Plane.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/X3DExp_IndexedFaceSetMerger.hxx>
#include <movri/core/X3DExp_PolyShapeConverter.hxx>
#include <movri/core/X3DGeometry3D_IndexedFaceSet.hxx>
#include <movri/core/X3DRendering_Coordinate.hxx>
#include <movri/core/X3DRendering_Normal.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace movri;

namespace {

//! The plane through (1, 2, 3) facing -Y, with X along +X (so its Y runs along +Z).
gp_Pln TiltedPlane()
{
    // A plane point (u, v) lands at (1 + u, 2, 3 + v), because the normal (0, -1, 0) crossed with
    // X (1, 0, 0) gives Y = (0, 0, 1). The outline and arrow checks work out their expected points
    // from this, so they change with the origin or the axes.
    return gp_Pln (gp_Ax3 (gp_Pnt (1., 2., 3.), gp_Dir (0., -1., 0.), gp_Dir (1., 0., 0.)));
}

// Moves along the world's Z, not along a plane's normal; on TiltedPlane, whose Y is the world's Z,
// the points therefore shift within the plane.
gp_Trsf Lift (double theZ)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (gp_Vec (0., 0., theZ));
    return aTrsf;
}

void ExpectPoint (const ModelData_Point& theActual, double theX, double theY, double theZ)
{
    EXPECT_NEAR (theX, theActual.X(), 1e-9);
    EXPECT_NEAR (theY, theActual.Y(), 1e-9);
    EXPECT_NEAR (theZ, theActual.Z(), 1e-9);
}

}

TEST (ModelData_PMIConverterTest, OutlineEdgesLandInThePlaneUnderTheTransformation)
{
    // The two edges meet at (2, 1), yet each is expected as a polyline of its own rather than as
    // one joined line of three points.
    BRepBuilderAPI_MakeWire aWire (BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (2., 1., 0.)).Edge(),
                                   BRepBuilderAPI_MakeEdge (gp_Pnt (2., 1., 0.), gp_Pnt (2., 3., 0.)).Edge());
    const ModelData_PolyLineSet aLines =
        ModelData_PMIConverterImpl::Convert (ModelData_ShapeFactory::Create (aWire.Wire()), TiltedPlane(), Lift (10.));
    ASSERT_EQ (2u, aLines.NumberOfPolyLines());
    ASSERT_EQ (2u, aLines.NumberOfVertices (0));
    // The start (0, 0) goes to (1, 2, 3) on the plane and is lifted to z = 13; (2, 1) goes to (3,
    // 2, 4) and then z = 14; (2, 3) goes to (3, 2, 6) and then z = 16.
    ExpectPoint (aLines.Coordinate (0, 0), 1., 2., 13.);
    ExpectPoint (aLines.Coordinate (0, 1), 3., 2., 14.);
    ExpectPoint (aLines.Coordinate (1, 1), 3., 2., 16.);

    // A circle is sampled: every point on the circle, first and last closing it.
    const gp_Circ aCircle (gp_Ax2 (gp_Pnt (0., 0., 0.), gp::DZ()), 5.);
    // With a default plane and transformation the circle stays in its own coordinates, so radius 5
    // about the origin and z = 0 can be checked directly.
    const ModelData_PolyLineSet aRound = ModelData_PMIConverterImpl::Convert (
        ModelData_ShapeFactory::Create (BRepBuilderAPI_MakeEdge (aCircle).Edge()), ModelData_Plane(), ModelData_Transformation());
    ASSERT_EQ (1u, aRound.NumberOfPolyLines());
    ASSERT_GT (aRound.NumberOfVertices (0), 16u);
    for (std::size_t i = 0; i < aRound.NumberOfVertices (0); ++i) {
        const ModelData_Point aP = aRound.Coordinate (0, i);
        EXPECT_NEAR (5., std::hypot (aP.X(), aP.Y()), 1e-9);
        EXPECT_NEAR (0., aP.Z(), 1e-12);
    }
    EXPECT_NEAR (0., aRound.Coordinate (0, 0).ToOCC().Distance (aRound.Coordinate (0, aRound.NumberOfVertices (0) - 1).ToOCC()), 1e-9);

    // A null shape is not an error: it gives a null line set.
    EXPECT_TRUE (ModelData_PMIConverterImpl::Convert (ModelData_Shape(), gp_Pln(), gp_Trsf()).IsNull());
}

TEST (ModelData_PMIConverterTest, SymbolsByType)
{
    struct Case { int Type; std::size_t Lines; std::size_t Triangles; std::vector<std::string> Texts; };
    // Each row gives the polylines, triangles and texts expected for one type. The last type, 99,
    // matches none of the rows above it: it must draw nothing, as None does, and must not throw.
    const Case aCases[] = {
        { ModelData_PMISymbolComponent::None,            0, 0, {} },
        { ModelData_PMISymbolComponent::FilledArrow,     0, 1, {} },
        { ModelData_PMISymbolComponent::OpenArrow,       1, 0, {} },
        { ModelData_PMISymbolComponent::DatumTriangle,   1, 1, {} },
        { ModelData_PMISymbolComponent::MaximumMaterial, 1, 0, { "M" } },
        { ModelData_PMISymbolComponent::LeastMaterial,   1, 0, { "L" } },
        { ModelData_PMISymbolComponent::DatumTarget,     2, 0, { "\xC3\x98", "A1" } },
        { 99,                                            0, 0, {} },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Type);
        const ModelData_PMIConverterImpl::PolyDataType aData =
            ModelData_PMIConverterImpl::Convert (aCase.Type, TiltedPlane(), gp_Trsf(), ModelData_Point2d (2., 1.), 4.f);
        EXPECT_EQ (aCase.Lines, aData.PolyLines.NumberOfPolyLines());
        EXPECT_EQ (aCase.Triangles, aData.Triangles.NumberOfFaces());
        // Geometry that a symbol lacks must come back as a null set, so that IsNull and a count of
        // zero always agree.
        EXPECT_EQ (aCase.Lines == 0, aData.PolyLines.IsNull());
        EXPECT_EQ (aCase.Triangles == 0, aData.Triangles.IsNull());
        // This stops the test on a mismatch, since the loop below uses the index of a drawn text
        // to read the expected ones.
        ASSERT_EQ (aCase.Texts.size(), aData.Texts.size());
        for (std::size_t i = 0; i < aData.Texts.size(); ++i) {
            EXPECT_EQ (aCase.Texts[i], aData.Texts[i].Text.Str());
            EXPECT_GT (aData.Texts[i].Size, 0.);
            EXPECT_LT (aData.Texts[i].Size, 4.);
            // Texts stay inside the symbol's circle of diameter 4 about (2, 1).
            EXPECT_LT (std::hypot (aData.Texts[i].Position.X() - 2., aData.Texts[i].Position.Y() - 1.), 2.);
        }
    }

    // The arrow's tip is the position on the plane; its triangle faces the plane's normal.
    const ModelData_PMIConverterImpl::PolyDataType anArrow = ModelData_PMIConverterImpl::Convert (
        ModelData_PMISymbolComponent::FilledArrow, TiltedPlane(), gp_Trsf(), ModelData_Point2d (2., 1.), 4.f);
    // Vertex 0 of the triangle is the tip: position (2, 1) lands at (1 + 2, 2, 3 + 1) = (3, 2, 4),
    // with no transformation to add.
    ExpectPoint (anArrow.Triangles.Coordinate (0, 0), 3., 2., 4.);
    const ModelData_Vector aNormal = anArrow.Triangles.FaceNormal (0);
    EXPECT_NEAR (-1., aNormal.Y(), 1e-9);
    EXPECT_NEAR (-1., anArrow.Triangles.VertexNormal (0, 1).Y(), 1e-9);

    // Sizes that are not positive and finite draw nothing.
    for (float aSize : { 0.f, -1.f, std::nanf (""), INFINITY }) {
        // DatumTarget gives both polylines and texts at size 4 above, so their absence here points
        // to the size. Convert answers such a size with empty data instead of throwing.
        const ModelData_PMIConverterImpl::PolyDataType aData = ModelData_PMIConverterImpl::Convert (
            ModelData_PMISymbolComponent::DatumTarget, gp_Pln(), gp_Trsf(), ModelData_Point2d(), aSize);
        EXPECT_TRUE (aData.PolyLines.IsNull());
        EXPECT_TRUE (aData.Texts.empty());
    }
}

TEST (ModelData_PMIConverterTest, TriangleEdgesAsClosedPolylines)
{
    ModelData_IndexedTriangleSet aSet;
    // No indices are given, so the six points are taken three by three: one triangle at z = 0 and
    // one at z = 1.
    aSet.AddCoordinates ({ ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.),
                           ModelData_Point (0., 0., 1.), ModelData_Point (1., 0., 1.), ModelData_Point (0., 1., 1.) });
    aSet.TriangleSetImpl()->SetTransformation (ModelData_Transformation (Lift (5.)));
    const ModelData_PolyLineSet aLines = ModelData_PMIConverterImpl::Convert (aSet);
    ASSERT_EQ (2u, aLines.NumberOfPolyLines());
    // Three corners plus the first one again close the loop, which makes four vertices. The second
    // triangle's z = 1 and the lift of 5 give z = 6.
    ASSERT_EQ (4u, aLines.NumberOfVertices (1));
    ExpectPoint (aLines.Coordinate (1, 0), 0., 0., 6.);
    ExpectPoint (aLines.Coordinate (1, 1), 1., 0., 6.);
    ExpectPoint (aLines.Coordinate (1, 3), 0., 0., 6.);
    EXPECT_TRUE (ModelData_PMIConverterImpl::Convert (ModelData_IndexedTriangleSet()).IsNull());
}

TEST (ModelData_PMIConverterTest, MergedFaceSetsWrapBackAsOneTriangleSet)
{
    ModelData_IndexedTriangleSet aFirst, aSecond;
    aFirst.AddTriangles ({ ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.) }, { 0, 1, 2 },
                         { ModelData_Vector (0., 0., 1.), ModelData_Vector (0., 0., 1.), ModelData_Vector (0., 0., 1.) });
    aSecond.AddTriangles ({ ModelData_Point (5., 0., 0.), ModelData_Point (6., 0., 0.), ModelData_Point (5., 1., 0.),
                            ModelData_Point (6., 1., 0.) }, { 0, 1, 2, 2, 1, 3 },
                          { ModelData_Vector (0., 0., 1.), ModelData_Vector (0., 0., 1.), ModelData_Vector (0., 0., 1.),
                            ModelData_Vector (0., 0., 1.) });
    X3DExp_IndexedFaceSetMerger::FaceSetList aList;
    aList.push_back (X3DExp_PolyShapeConverter::Convert (aFirst));
    aList.push_back (X3DExp_PolyShapeConverter::Convert (aSecond));
    const X3DExp_IndexedFaceSetMerger::FaceSetHandle aMerged = X3DExp_IndexedFaceSetMerger::Merge (aList, true);
    const ModelData_IndexedTriangleSet aSet (new ModelData_IndexedTriangleSetImpl (*aMerged));
    // One triangle on 3 vertices and two triangles on 4 vertices must add up to 3 faces and 7
    // vertices.
    ASSERT_EQ (3u, aSet.NumberOfFaces());
    EXPECT_EQ (7u, aSet.NumberOfVertices());
    ASSERT_TRUE (aSet.HasNormals());
    // Face 2 is the second set's triangle (2, 1, 3). Its last corner, index 3 there, must become 6
    // after the first set's 3 vertices; left at 3 it would give (5, 0, 0) instead of (6, 1, 0).
    ExpectPoint (aSet.Coordinate (2, 2), 6., 1., 0.);
    EXPECT_NEAR (1., aSet.VertexNormal (2, 2).Z(), 1e-6);

    // A polygon becomes a fan; a face outside the coordinates is refused.
    Handle(X3DGeometry3D_IndexedFaceSet) aPolygon = new X3DGeometry3D_IndexedFaceSet();
    Handle(X3DRendering_Coordinate) aCoords = new X3DRendering_Coordinate();
    for (const gp_XYZ& aP : { gp_XYZ (0, 0, 0), gp_XYZ (2, 0, 0), gp_XYZ (2, 2, 0), gp_XYZ (1, 3, 0), gp_XYZ (0, 2, 0) }) {
        aCoords->Append (aP);
    }
    aPolygon->SetCoord (aCoords);
    // Five corners give 5 - 2 = 3 triangles around corner 0: (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    // Corner 1 of the last one is therefore index 3, as checked below.
    aPolygon->AddFace ({ 0, 1, 2, 3, 4 });
    // Two corners span no triangle, so this face adds nothing to the count of 3 and is not
    // refused.
    aPolygon->AddFace ({ 0, 1 });
    const ModelData_IndexedTriangleSet aFan (new ModelData_IndexedTriangleSetImpl (*aPolygon));
    EXPECT_EQ (3u, aFan.NumberOfFaces());
    EXPECT_FALSE (aFan.HasNormals());
    EXPECT_EQ (3u, aFan.CoordinateIndex (2, 1));
    aPolygon->AddFace ({ 0, 1, 7 });
    // AddFace accepted index 7 although the coordinates end at index 4; the refusal comes only
    // when the face set is wrapped.
    EXPECT_THROW (ModelData_IndexedTriangleSetImpl anImpl (*aPolygon), Base_Exception);
}

TEST (ModelData_PMIConverterTest, SymbolComponentIsSkippedByVisitorsAndKnownByItsImplementation)
{
    const ModelData_PMISymbolComponent aSymbol (ModelData_PMISymbolComponent::DatumTarget, ModelData_Point2d (1., 2.), 3.f);
    EXPECT_EQ (ModelData_PMISymbolComponent::DatumTarget, aSymbol.Type());
    EXPECT_EQ (ModelData_Point2d (1., 2.), aSymbol.Position());
    EXPECT_FLOAT_EQ (3.f, aSymbol.Size());
    EXPECT_EQ (ModelData_PMISymbolComponent::GetTypeId(), aSymbol.TypeId());

    ModelData_PMIGraphicalElement anElement (Base_PublicObject::initialized{});
    anElement.AddComponent (aSymbol);
    anElement.AddComponent (ModelData_PMITextComponent (Base_UTF16String ("x"), ModelData_Point2d(), ModelData_Direction2d(), 1.f));
    // Overriding one Visit hides the base's other overloads in this struct; the using declaration
    // makes them visible again.
    struct Counter : ModelData_PMIGraphicalElementComponentVisitor
    {
        int Texts = 0;
        void Visit (const ModelData_PMITextComponent&) override { ++Texts; }
        using ModelData_PMIGraphicalElementComponentVisitor::Visit;
    } aCounter;
    anElement.Accept (aCounter);
    EXPECT_EQ (1, aCounter.Texts);

    // The visitor counted only the text, so SymbolImpl is what tells a symbol from other
    // components here: it gives the implementation for component 0 and null for the text at 1.
    const ModelData_PMISymbolComponentImpl* anImpl = ModelData_PMISymbolComponent::SymbolImpl (anElement.Component (0));
    ASSERT_NE (nullptr, anImpl);
    EXPECT_EQ (ModelData_PMISymbolComponent::DatumTarget, anImpl->SymbolType());
    EXPECT_EQ (nullptr, ModelData_PMISymbolComponent::SymbolImpl (anElement.Component (1)));
    EXPECT_EQ (ModelData_PMISymbolComponent::None, ModelData_PMISymbolComponent().Type());
}
