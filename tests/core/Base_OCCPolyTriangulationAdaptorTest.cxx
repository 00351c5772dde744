/*
 * Builds a one-triangle OCCT mesh and reads it back through the adaptor, then checks that bad
 * indices and a null mesh are refused.
 */
#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_OCCPolyTriangulationAdaptor.hxx>

#include <gtest/gtest.h>

using namespace movri;

TEST (Base_OCCPolyTriangulationAdaptor, ReadsNodesAndTrianglesAndChecksIndices)
{
    Handle(Poly_Triangulation) aTriangulation = new Poly_Triangulation (3, 1, Standard_False);
    aTriangulation->SetNode (1, gp_Pnt (0, 0, 0));
    aTriangulation->SetNode (2, gp_Pnt (1, 0, 0));
    aTriangulation->SetNode (3, gp_Pnt (0, 2, 0));
    aTriangulation->SetTriangle (1, Poly_Triangle (1, 2, 3));

    const Base_OCCPolyTriangulationAdaptor anAdaptor (aTriangulation);
    EXPECT_EQ (anAdaptor.NbNodes(), 3);
    EXPECT_EQ (anAdaptor.NbTriangles(), 1);
    EXPECT_DOUBLE_EQ (anAdaptor.Node (3).Y(), 2.0);
    int aN1 = 0, aN2 = 0, aN3 = 0;
    anAdaptor.Triangles().Value (1).Get (aN1, aN2, aN3);
    // Packs the three indices into one number, 1 * 100 + 2 * 10 + 3 = 123, so a swapped order
    // fails as well.
    EXPECT_EQ (aN1 * 100 + aN2 * 10 + aN3, 123);
    // Indices start at 1, so 0 and 4 are the nearest invalid ones around three nodes.
    EXPECT_THROW (anAdaptor.Node (0), Base_Exception);
    EXPECT_THROW (anAdaptor.Node (4), Base_Exception);
    EXPECT_THROW (anAdaptor.Triangle (2), Base_Exception);

    // The extra parentheses keep this from being parsed as a function declaration. A null mesh
    // counts as empty, but reading from it throws.
    const Base_OCCPolyTriangulationAdaptor aNull ((Handle(Poly_Triangulation)()));
    EXPECT_EQ (aNull.NbNodes(), 0);
    EXPECT_EQ (aNull.NbTriangles(), 0);
    EXPECT_THROW (aNull.Node (1), Base_Exception);
    EXPECT_THROW (aNull.Triangles(), Base_Exception);
}
