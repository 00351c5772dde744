// The single-shape object: drawn in its stored appearance in modes 0 to 2,
// nothing in other modes, never selectable.

#include "BRepTestFixture.hxx"

#include <movri/ModelPrs_ShapeInteractiveObject.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>

#include <PrsMgr_PresentationManager.hxx>
#include <SelectMgr_Selection.hxx>
#include <TopExp_Explorer.hxx>

#include <gtest/gtest.h>

using namespace movri;
using namespace movri::internal;

namespace {

class ShapeInteractiveObjectTest : public brep_test::ViewerFixture {};

}

// Displays one face of the box in a fresh object for each mode, so that no presentation of an
// earlier case can affect the counts.
TEST_F (ShapeInteractiveObjectTest, DrawsItsShapeInModesZeroToTwoOnly)
{
    const TopoDS_Shape aBox = brep_test::MeshedBox();
    // The braces keep this from being parsed as a function declaration.
    ModelData_BRepRepresentation aRepresentation (ModelData_Shape {aBox});
    const ModelData_Shape aFace (TopExp_Explorer (aBox, TopAbs_FACE).Current());
    aRepresentation.SetAppearance (aFace, brep_test::ColorAppearance (1.f, 0.f, 0.f));

    const struct { int Mode; bool Triangles; bool Lines; } THE_CASES[] = {
        { 0, false, true }, { 1, true, false }, { 2, true, true }, { 3, false, false }, { 4, false, false } };
    for (const auto& aCase : THE_CASES) {
        Handle(ModelPrs_ShapeInteractiveObject) anObject = new ModelPrs_ShapeInteractiveObject (aRepresentation, aFace);
        // Selection mode -1 activates nothing on display; the selection is requested separately
        // below.
        myContext->Display (anObject, aCase.Mode, -1, Standard_False);
        // Standard_False forbids creating a presentation here, so a non-null result was made by
        // Display. This holds for modes 3 and 4 too, whose presentations exist without triangles
        // or lines.
        const Handle(Graphic3d_Structure) aPrs =
            myContext->MainPrsMgr()->Presentation (anObject, aCase.Mode, Standard_False);
        ASSERT_FALSE (aPrs.IsNull()) << aCase.Mode;
        const brep_test::PrimitiveCounts aCounts = brep_test::CountPrimitives (aPrs);
        EXPECT_EQ (aCounts.Triangles > 0, aCase.Triangles) << aCase.Mode;
        EXPECT_EQ (aCounts.Lines > 0, aCase.Lines) << aCase.Mode;
        // Activation makes the context compute selection 0, so it must exist and yet hold no
        // entities.
        myContext->Activate (anObject, 0);
        ASSERT_FALSE (anObject->Selection (0).IsNull()) << aCase.Mode;
        EXPECT_TRUE (anObject->Selection (0)->IsEmpty()) << aCase.Mode;
        myContext->Remove (anObject, Standard_False);
    }
}

TEST_F (ShapeInteractiveObjectTest, NullShapeDrawsNothing)
{
    Handle(ModelPrs_ShapeInteractiveObject) anObject =
        new ModelPrs_ShapeInteractiveObject (ModelData_BRepRepresentation(), ModelData_Shape());
    myContext->Display (anObject, 1, -1, Standard_False);
    const Handle(Graphic3d_Structure) aPrs = myContext->MainPrsMgr()->Presentation (anObject, 1, Standard_False);
    ASSERT_FALSE (aPrs.IsNull());
    // Stricter than counting arrays: not even an empty group may be added for a null shape.
    EXPECT_EQ (brep_test::CountPrimitives (aPrs).Groups, 0);
}
