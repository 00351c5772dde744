// The label object's presentation, colours, selection and highlight drawer,
// over a graphic driver without display connection.

#include "LabelTestTools.hxx"
#include "brep/BRepTestFixture.hxx"

#include <movri/ModelPrs_OCCLabelInteractiveObject.hxx>

#include <Prs3d_ShadingAspect.hxx>
#include <PrsMgr_Presentation.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <SelectMgr_Selection.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <Select3D_SensitiveTriangulation.hxx>

#include <memory>
#include <set>

using namespace movri;
using namespace movri::internal;

namespace {

using test::MakeLabel;

//! Two texts (one of spaces only, which builds nothing), a leader of two
//! polylines and one filled triangle.
ModelPrs_LabelSet SampleSet()
{
    // The tests below count on this content. In their presentations the two polylines share one
    // line array, the triangle gives one triangle array, and each of the two visible texts gives
    // one more. Changing the sample means changing those expected numbers too.
    ModelData_PolyLineSet aLines;
    aLines.AddPolyLine (ModelData_Point (0., 0., 0.), ModelData_Point (10., 0., 0.));
    aLines.AddPolyLine ({ ModelData_Point (0., 0., 0.), ModelData_Point (0., 10., 0.), ModelData_Point (5., 10., 0.) });
    ModelData_IndexedTriangleSet aTriangles;
    aTriangles.AddCoordinates ({ ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.) });
    return ModelPrs_LabelSet (ModelPrs_LabelDataVector { MakeLabel ("Note A", 5.), MakeLabel ("   ", 5.), MakeLabel ("12.5", 5.) },
                              aLines, aTriangles);
}

// The fixture supplies the viewer and myContext. The helpers here read the groups stored in a
// structure, so colours and primitives are checked without rendering a frame.
class ModelPrs_LabelObjectTest : public brep_test::ViewerFixture
{
protected:
    // Runs once before the first test of the suite, because the texts of the sample set need the
    // label fonts when they are built.
    static void SetUpTestSuite() { test::RegisterLabelFonts(); }

    // Returns the presentation of the given mode, filled and up to date. The last argument of
    // Presentation creates it if it does not exist yet, and Update then computes it when it is
    // marked as outdated or has no groups. A presentation that stays empty is therefore computed
    // again at each call.
    Handle(Graphic3d_Structure) PresentationOf (const Handle(AIS_InteractiveObject)& theObject, int theMode)
    {
        const Handle(PrsMgr_Presentation) aPrs = myContext->MainPrsMgr()->Presentation (theObject, theMode, Standard_True);
        if (aPrs->MustBeUpdated() || aPrs->Groups().IsEmpty()) {
            myContext->MainPrsMgr()->Update (theObject, theMode);
        }
        // The reference count lives in the object itself, so a second handle made from the raw
        // pointer shares ownership correctly.
        return Handle(Graphic3d_Structure) (aPrs.get());
    }

    //! True when the group draws triangles (else it draws lines).
    static bool IsFilled (const Handle(Graphic3d_Group)& theGroup)
    {
        // A group of another driver, or a null one, gives a null pointer here; the loop then does
        // not start and the result is false.
        const OpenGl_Group* aGroup = dynamic_cast<const OpenGl_Group*> (theGroup.get());
        for (const OpenGl_ElementNode* aNode = aGroup ? aGroup->FirstNode() : nullptr; aNode; aNode = aNode->next) {
            const OpenGl_PrimitiveArray* anArray = dynamic_cast<const OpenGl_PrimitiveArray*> (aNode->elem);
            if (anArray && anArray->DrawMode() == 4) { // GL_TRIANGLES
                return true;
            }
        }
        return false;
    }

    //! Colours of the triangle and text groups (lines excluded), as 0..255 sRGB.
    static std::set<std::string> FillColors (const Handle(Graphic3d_Structure)& thePrs)
    {
        // Equal colours collapse into one entry, so comparing with a set of one string proves that
        // all filled groups have that colour.
        std::set<std::string> aColors;
        for (Graphic3d_SequenceOfGroup::Iterator anIt (thePrs->Groups()); anIt.More(); anIt.Next()) {
            const Handle(Graphic3d_Aspects)& anAspect = anIt.Value()->Aspects();
            if (anAspect.IsNull() || !IsFilled (anIt.Value())) {
                continue;
            }
            // A physical material keeps its own colour and ignores the interior colour, so the
            // colour that is really shown comes from a different place for each material type.
            const Quantity_Color aColor = anAspect->FrontMaterial().MaterialType() == Graphic3d_MATERIAL_PHYSIC
                                              ? anAspect->FrontMaterial().Color()
                                              : anAspect->InteriorColor();
            // Quantity_Color stores linear RGB, hence the conversion before scaling. Adding 0.5
            // rounds to the nearest integer: 1.0 gives 255.5 and is cut to 255, 0.0 gives 0.5 and
            // is cut to 0.
            NCollection_Vec3<float> anRGB = Quantity_Color::Convert_LinearRGB_To_sRGB (aColor.Rgb());
            aColors.insert (std::to_string (int (anRGB.r() * 255.f + 0.5f)) + "," + std::to_string (int (anRGB.g() * 255.f + 0.5f))
                            + "," + std::to_string (int (anRGB.b() * 255.f + 0.5f)));
        }
        return aColors;
    }
};

}

TEST_F (ModelPrs_LabelObjectTest, OnePresentationOfLinesTrianglesAndTextsInEveryMode)
{
    Handle(ModelPrs_OCCLabelInteractiveObject) anObject = new ModelPrs_OCCLabelInteractiveObject (SampleSet());
    // Texts can be built ahead of display; the check below reads them before any presentation
    // exists.
    anObject->Precompute();
    // The text of spaces only builds nothing.
    EXPECT_EQ (2u, anObject->Texts().Shapes().size());
    // Selection mode -1 activates no selection, and the last argument skips the redraw of the
    // viewer.
    myContext->Display (anObject, 0, -1, Standard_False);
    // Only mode 0 was displayed; PresentationOf creates the other two on demand, and they must
    // have the same content.
    for (int aMode : { 0, 1, 2 }) {
        SCOPED_TRACE (aMode);
        const brep_test::PrimitiveCounts aCounts = brep_test::CountPrimitives (PresentationOf (anObject, aMode));
        // Both polylines go into a single line array. With one array for the triangle and one for
        // each of the two texts there are three triangle arrays, and each array has its own group,
        // which makes four.
        EXPECT_EQ (1, aCounts.Lines);
        EXPECT_EQ (1 + 2, aCounts.Triangles);
        EXPECT_EQ (1 + 1 + 2, aCounts.Groups);
    }
}

TEST_F (ModelPrs_LabelObjectTest, AppearanceColoursWhileComputingOnly)
{
    Handle(ModelPrs_OCCLabelInteractiveObject) anObject = new ModelPrs_OCCLabelInteractiveObject (SampleSet());
    myContext->Display (anObject, 0, -1, Standard_False);
    // No appearance has been set yet, so this is the default colour of texts and triangles.
    EXPECT_EQ ((std::set<std::string> { "0,0,0" }), FillColors (PresentationOf (anObject, 0)));

    // A null generic colour keeps the black.
    ModelData_Appearance aNoColor (Base_PublicObject::initialized{});
    anObject->SetAppearance (aNoColor);
    // Marks the existing presentation as outdated. Without it PresentationOf would find groups
    // already there and return the old colours.
    anObject->SetToUpdate();
    EXPECT_EQ ((std::set<std::string> { "0,0,0" }), FillColors (PresentationOf (anObject, 0)));

    const Handle(Prs3d_Drawer)& aDrawer = anObject->Attributes();
    // State before the coloured computation. The handles reveal whether an aspect object was
    // replaced, while the colour, copied by value, reveals whether the same object was recoloured
    // in place. The line aspect may be inherited from the context's drawer, where a lasting change
    // would reach other objects as well.
    const Handle(Graphic3d_AspectFillArea3d) aShading = aDrawer->ShadingAspect()->Aspect();
    const bool hadOwnLine = aDrawer->HasOwnLineAspect();
    const Handle(Prs3d_LineAspect) anInheritedLine = aDrawer->LineAspect();
    const Quantity_Color anInheritedLineColor = anInheritedLine->Aspect()->Color();

    anObject->SetAppearance (brep_test::ColorAppearance (1.f, 0.f, 0.f));
    anObject->SetToUpdate();
    const Handle(Graphic3d_Structure) aPrs = PresentationOf (anObject, 0);
    EXPECT_EQ ((std::set<std::string> { "255,0,0" }), FillColors (aPrs));
    int aRedLines = 0;
    for (Graphic3d_SequenceOfGroup::Iterator anIt (aPrs->Groups()); anIt.More(); anIt.Next()) {
        if (!IsFilled (anIt.Value())) {
            // The line group must carry the appearance colour as well. FillColors skips lines, so
            // they are counted separately here.
            aRedLines += anIt.Value()->Aspects()->ColorRGBA().GetRGB().IsEqual (Quantity_Color (Quantity_NOC_RED)) ? 1 : 0;
        }
    }
    EXPECT_EQ (1, aRedLines);

    // The drawer and the context's default aspects are as they were.
    EXPECT_EQ (aShading, aDrawer->ShadingAspect()->Aspect());
    // Catches a temporary line aspect left behind as the object's own, which would cut the link to
    // the inherited one.
    EXPECT_EQ (hadOwnLine, aDrawer->HasOwnLineAspect());
    EXPECT_EQ (anInheritedLine, aDrawer->LineAspect());
    EXPECT_TRUE (anInheritedLine->Aspect()->Color().IsEqual (anInheritedLineColor));
    EXPECT_TRUE (myContext->DefaultDrawer()->LineAspect()->Aspect()->Color().IsEqual (anInheritedLineColor));
}

TEST_F (ModelPrs_LabelObjectTest, OneOwnerForArraysAndTextRectangles)
{
    Handle(ModelPrs_OCCLabelInteractiveObject) anObject = new ModelPrs_OCCLabelInteractiveObject (SampleSet());
    myContext->Display (anObject, 0, -1, Standard_False);
    // Both modes must give the same entities and the same single owner.
    for (int aMode : { 0, 4 }) {
        SCOPED_TRACE (aMode);
        Handle(SelectMgr_Selection) aSelection = new SelectMgr_Selection (aMode);
        // Called directly on a new selection, so the counts below contain nothing from an earlier
        // computation.
        anObject->ComputeSelection (aSelection, aMode);
        std::set<const SelectMgr_EntityOwner*> anOwners;
        int aRectangles = 0;
        for (NCollection_Vector<Handle(SelectMgr_SensitiveEntity)>::Iterator anIt (aSelection->Entities()); anIt.More(); anIt.Next()) {
            const Handle(Select3D_SensitiveEntity)& anEntity = anIt.Value()->BaseSensitive();
            // Plain pointers are enough for counting distinct owners, since the entities in
            // aSelection keep the owners alive during the test.
            anOwners.insert (anEntity->OwnerId().get());
            if (const Handle(Select3D_SensitiveTriangulation) aTri = Handle(Select3D_SensitiveTriangulation)::DownCast (anEntity)) {
                // A text rectangle is recognised by its four nodes and two triangles. The sample's
                // own triangle array has three nodes and one triangle, so it is not counted.
                aRectangles += aTri->Triangulation()->NbNodes() == 4 && aTri->Triangulation()->NbTriangles() == 2 ? 1 : 0;
            }
        }
        // Two polylines, one triangle array and the two texts that were built.
        EXPECT_EQ (2 + 1 + 2, aSelection->Entities().Size());
        EXPECT_EQ (2, aRectangles);
        // An assertion that stops the test, because the next lines dereference the first owner.
        ASSERT_EQ (1u, anOwners.size());
        EXPECT_EQ (anObject.get(), (*anOwners.begin())->Selectable().get());
        EXPECT_EQ (0, (*anOwners.begin())->Priority());
    }
}

TEST_F (ModelPrs_LabelObjectTest, EmptySetShowsAndSelectsNothing)
{
    Handle(ModelPrs_OCCLabelInteractiveObject) anObject = new ModelPrs_OCCLabelInteractiveObject (ModelPrs_LabelSet());
    myContext->Display (anObject, 0, -1, Standard_False);
    // With no groups to find, PresentationOf runs the computation explicitly, so zero is the
    // result of computing an empty set and not of skipping it.
    EXPECT_EQ (0, brep_test::CountPrimitives (PresentationOf (anObject, 0)).Groups);
    Handle(SelectMgr_Selection) aSelection = new SelectMgr_Selection (0);
    anObject->ComputeSelection (aSelection, 0);
    EXPECT_TRUE (aSelection->IsEmpty());
}

TEST_F (ModelPrs_LabelObjectTest, SharedHighlightDrawer)
{
    const Handle(Prs3d_Drawer) aDrawer = ModelPrs_OCCLabelInteractiveObject::CustomizedHighlightDrawer();
    // A second call must return the same drawer and not an equal copy; a change made to it is
    // therefore seen by whoever holds it.
    EXPECT_EQ (aDrawer, ModelPrs_OCCLabelInteractiveObject::CustomizedHighlightDrawer());
    EXPECT_TRUE (aDrawer->Color().IsEqual (Quantity_Color (Quantity_NOC_CHARTREUSE4)));
    EXPECT_EQ (Graphic3d_ZLayerId_Top, aDrawer->ZLayer());
    EXPECT_EQ (Aspect_TOHM_COLOR, aDrawer->Method());
    Handle(ModelPrs_OCCLabelInteractiveObject) anObject = new ModelPrs_OCCLabelInteractiveObject (SampleSet());
    EXPECT_EQ (aDrawer, anObject->HilightAttributes());
    // Only the drawer for the selected state is set by the object; the one for dynamic
    // highlighting stays unset.
    EXPECT_TRUE (anObject->DynamicHilightAttributes().IsNull());
    EXPECT_STREQ ("ModelPrs_OCCLabelInteractiveObject", anObject->DynamicType()->Name());
    EXPECT_EQ (STANDARD_TYPE (AIS_InteractiveObject), anObject->DynamicType()->Parent());
}
