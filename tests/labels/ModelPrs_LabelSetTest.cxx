/*
 * Checks the plain data behind label objects: the values a new label starts with, when a label set
 * counts as empty, and what a copied set shares with its source. The sets are put together from
 * labels, polylines and triangles in memory, and the tests need neither a viewer nor registered
 * fonts.
 */
#include "LabelTestTools.hxx"

#include <movri/ModelPrs_LabelData.hxx>
#include <movri/ModelPrs_LabelSet.hxx>

#include <gtest/gtest.h>

#include <memory>

using namespace movri;
using namespace movri::internal;

TEST (ModelPrs_LabelSetTest, LabelDefaults)
{
    const ModelPrs_LabelData aLabel;
    EXPECT_TRUE (aLabel.text.IsEmpty());
    EXPECT_TRUE (aLabel.fontName.IsEmpty());
    EXPECT_EQ (ModelData_Point (0., 0., 0.), aLabel.position);
    EXPECT_EQ (ModelData_Direction (0., 0., 1.), aLabel.textDirection);
    EXPECT_EQ (ModelData_Color (1.f, 1.f, 1.f, 1.f), aLabel.color);
    EXPECT_TRUE (aLabel.transformation.IsIdentity());
    EXPECT_TRUE (aLabel.isText3d);
    ASSERT_FALSE (aLabel.plane.IsNull());
    // Compares with the XY plane through the origin. Only the plane itself is checked, not the
    // direction of its X axis.
    EXPECT_TRUE (aLabel.plane.Pln().Position().IsCoplanar (gp_Ax3(), 1e-12, 1e-12));
}

TEST (ModelPrs_LabelSetTest, EmptyOnlyWithoutLinesTrianglesAndTexts)
{
    EXPECT_TRUE (ModelPrs_LabelSet().IsEmpty());

    // The vector holds one label, but a label without text does not make the set non-empty.
    ModelPrs_LabelDataVector anEmptyText { test::MakeLabel ("") };
    EXPECT_TRUE (ModelPrs_LabelSet (anEmptyText, ModelData_PolyLineSet(), ModelData_IndexedTriangleSet()).IsEmpty());

    // One label with text is enough, even behind an empty one.
    ModelPrs_LabelDataVector aText { test::MakeLabel (""), test::MakeLabel ("A") };
    EXPECT_FALSE (ModelPrs_LabelSet (aText, ModelData_PolyLineSet(), ModelData_IndexedTriangleSet()).IsEmpty());

    ModelData_PolyLineSet aLines;
    aLines.AddPolyLine (ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.));
    EXPECT_FALSE (ModelPrs_LabelSet (ModelPrs_LabelDataVector(), aLines, ModelData_IndexedTriangleSet()).IsEmpty());

    // A triangle set that is not null counts even without triangles.
    ModelData_IndexedTriangleSet aTriangles;
    aTriangles.AddCoordinates (std::vector<ModelData_Point>());
    ASSERT_FALSE (aTriangles.IsNull());
    EXPECT_FALSE (ModelPrs_LabelSet (ModelPrs_LabelDataVector(), ModelData_PolyLineSet(), aTriangles).IsEmpty());
}

TEST (ModelPrs_LabelSetTest, CopiesShareLabelsAndSets)
{
    ModelData_PolyLineSet aLines;
    aLines.AddPolyLine (ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.));
    const ModelPrs_LabelSet aSet (ModelPrs_LabelDataVector { test::MakeLabel ("A") }, aLines, ModelData_IndexedTriangleSet());
    const ModelPrs_LabelSet aCopy = aSet;
    // Compares pointers, not contents: a label edited through one set changes in the other too.
    EXPECT_EQ (aSet.labels.front(), aCopy.labels.front());
    EXPECT_TRUE (aCopy.polyLines.IsSame (aLines));
}
