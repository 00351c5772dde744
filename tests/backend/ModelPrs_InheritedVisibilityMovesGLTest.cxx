// A node keeps the visibility it passes to its children when it moves in the
// tree: taken to another parent, to another root, or removed and added back,
// a hidden or ghosted group, drawing sheet or leaf draws exactly what it drew
// before the move; taken out of the scene to a parent elsewhere, it leaves the
// picture. With the batching renderer off and on.
#include "BatchedPicture.hxx"

#include "DrawingGeometry2d.hxx"
#include "drawings/DrawingTestTools.hxx"

#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeFactory.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_DrawingCurveSet.hxx>
#include <movri/core/ModelData_DrawingHatch.hxx>
#include <movri/core/ModelData_DrawingSheet.hxx>
#include <movri/core/ModelData_DrawingView.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace movri {
namespace test {

namespace {

//! The kinds of moved node: a group of two boxes, the root of a drawing
//! sheet (a view of a hatch and a curve set), and a leaf box.
enum class MovedKind { Group, DrawingSheet, Leaf };

//! A drawing sheet of one view: a red hatched rectangle and a line beside it.
ModelPrs_SceneNode DrawingSheetNode()
{
    ModelData_DrawingHatch aHatch (0, 0);
    aHatch.AddContour (test::Rectangle (-10., -10., 10., 10.), 1);
    ModelData_DrawingCurveSet aCurves (Base_PublicObject::initialized{});
    aCurves.AddCurve (internal::MakeTrimmedLine2d (ModelData_Point2d (15., -5.), ModelData_Point2d (30., 5.)));
    ModelData_DrawingView aView (Base_PublicObject::initialized{});
    aView.AddElement (aHatch, ModelData_Appearance (ModelData_Color (1.f, 0.f, 0.f)));
    aView.AddElement (aCurves);
    ModelData_DrawingSheet aSheet (Base_PublicObject::initialized{});
    aSheet.AddView (aView);
    return ModelPrs_SceneNodeFactory().CreateGraph (aSheet);
}

//! Two roots: the first holds two groups, the moved node in the first of
//! them; the second root holds a box that stays in view.
struct MoveScene
{
    ModelPrs_SceneNode FirstRoot {Base_PublicObject::initialized{}};
    ModelPrs_SceneNode SecondRoot {Base_PublicObject::initialized{}};
    ModelPrs_SceneNode FirstParent {Base_PublicObject::initialized{}};
    ModelPrs_SceneNode SecondParent {Base_PublicObject::initialized{}};
    ModelPrs_SceneNode Group;
    ModelPrs_SceneNode Box; //!< a box at or below the moved node; null for the sheet

    explicit MoveScene (MovedKind theKind)
    {
        switch (theKind) {
            case MovedKind::Group: {
                Group = ModelPrs_SceneNode (Base_PublicObject::initialized{});
                Box = MakeBoxNode (-10, -10, -10, 10, 10, 10, ModelData_Color (0.f, 1.f, 0.f, 1.f));
                ModelPrs_SceneNode anOther = MakeBoxNode (15, -5, 0, 30, 5, 8, ModelData_Color (1.f, 0.2f, 0.1f, 1.f));
                Group.AddChildNode (Box);
                Group.AddChildNode (anOther);
                break;
            }
            case MovedKind::DrawingSheet:
                Group = DrawingSheetNode();
                break;
            case MovedKind::Leaf:
                Group = Box = MakeBoxNode (-10, -10, -10, 10, 10, 10, ModelData_Color (0.f, 1.f, 0.f, 1.f));
                break;
        }
        ModelPrs_SceneNode aStay = MakeBoxNode (-30, 12, -4, -18, 25, 4, ModelData_Color (0.2f, 0.3f, 1.f, 1.f));
        FirstParent.AddChildNode (Group);
        FirstRoot.AddChildNode (FirstParent);
        FirstRoot.AddChildNode (SecondParent);
        SecondRoot.AddChildNode (aStay);
    }
};

//! A structural move of the group, applied before an update.
struct Move
{
    const char*                                          Name;
    std::function<void (BatchedPicture&, MoveScene&)> Apply;
};

const Move THE_MOVES[] = {
    { "to another parent", [] (BatchedPicture&, MoveScene& theScene) {
          theScene.FirstParent.RemoveChildNode (theScene.Group);
          theScene.SecondParent.AddChildNode (theScene.Group);
      } },
    { "to another root", [] (BatchedPicture&, MoveScene& theScene) {
          theScene.Group.Detach();
          theScene.SecondRoot.AddChildNode (theScene.Group);
      } },
    { "to a root of the scene", [] (BatchedPicture& thePicture, MoveScene& theScene) {
          theScene.Group.Detach();
          thePicture.Scene().AddRoot (theScene.Group);
      } },
    { "removed and added back", [] (BatchedPicture&, MoveScene& theScene) {
          theScene.FirstParent.RemoveChildNode (theScene.Group);
          theScene.FirstParent.AddChildNode (theScene.Group);
      } },
    { "removed, updated and added back", [] (BatchedPicture& thePicture, MoveScene& theScene) {
          theScene.FirstParent.RemoveChildNode (theScene.Group);
          thePicture.Update();
          theScene.FirstParent.AddChildNode (theScene.Group);
      } },
};

struct MovesCase
{
    MovedKind   Kind;
    bool        IsBatched;
    const char* Name;
};

void PrintTo (const MovesCase& theCase, std::ostream* theStream)
{
    *theStream << theCase.Name;
}

}

class InheritedVisibilityMoves : public ::testing::TestWithParam<MovesCase> {};

TEST_P (InheritedVisibilityMoves, AMovedNodeDrawsWhatItsVisibilityModeSays)
{
    const MovesCase& aCase = GetParam();
    for (const ModelPrs_VisibilityMode aMode : { ModelPrs_VM_Hidden, ModelPrs_VM_Ghost }) {
        for (const Move& aMove : THE_MOVES) {
            SCOPED_TRACE (std::string (aMove.Name) + (aMode == ModelPrs_VM_Hidden ? ", hidden" : ", ghosted"));
            MoveScene aScene (aCase.Kind);
            ASSERT_FALSE (aScene.Group.IsNull());
            BatchedPicture aPicture (aCase.IsBatched);
            aPicture.Show ({ aScene.FirstRoot, aScene.SecondRoot });
            const ModelData_PixMap aShown = aPicture.Grab();

            aScene.Group.SetVisibilityMode (aMode);
            aPicture.Update();
            const ModelData_PixMap aSet = aPicture.Grab();
            ASSERT_GT (Compare (aShown, aSet).NbPixels, 0) << "the mode changes the picture";

            aMove.Apply (aPicture, aScene);
            aPicture.Update();
            EXPECT_EQ (aScene.Group.VisibilityMode(), aMode);
            EXPECT_EQ (Compare (aSet, aPicture.Grab()).NbPixels, 0) << "after the move";

            // Later edits keep to the mode: a recolour below the group, and the move home.
            if (!aScene.Box.IsNull()) {
                aScene.Box.SetAppearance (ModelData_Appearance (ModelData_Color (1.f, 1.f, 0.f, 1.f)));
                aPicture.Update();
                aScene.Box.SetAppearance (ModelData_Appearance (ModelData_Color (0.f, 1.f, 0.f, 1.f)));
            }
            aScene.Group.Detach();
            aScene.FirstParent.AddChildNode (aScene.Group);
            aPicture.Update();
            EXPECT_EQ (Compare (aSet, aPicture.Grab()).NbPixels, 0) << "after a recolour and the move home";

            aScene.Group.SetVisibilityMode (ModelPrs_VM_Visible);
            aPicture.Update();
            EXPECT_EQ (Compare (aShown, aPicture.Grab()).NbPixels, 0) << "shown again";
        }
    }
}

INSTANTIATE_TEST_SUITE_P (
    Kinds, InheritedVisibilityMoves,
    ::testing::Values (MovesCase { MovedKind::Group, false, "Group" }, MovesCase { MovedKind::Group, true, "BatchedGroup" },
                       MovesCase { MovedKind::DrawingSheet, false, "DrawingSheet" },
                       MovesCase { MovedKind::DrawingSheet, true, "BatchedDrawingSheet" },
                       MovesCase { MovedKind::Leaf, false, "Leaf" }, MovesCase { MovedKind::Leaf, true, "BatchedLeaf" }),
    [] (const ::testing::TestParamInfo<MovesCase>& theInfo) { return std::string (theInfo.param.Name); });

TEST_P (InheritedVisibilityMoves, ANodeMovedOutOfTheSceneLeavesItsPicture)
{
    const MovesCase& aCase = GetParam();
    enum Target { NoScene, AnotherSceneFirst, AnotherSceneAfter };
    for (const Target aTarget : { NoScene, AnotherSceneFirst, AnotherSceneAfter }) {
        SCOPED_TRACE (aTarget == NoScene ? "to a node of no scene"
                      : aTarget == AnotherSceneFirst ? "to another scene, updated first" : "to another scene, updated after");
        MoveScene aScene (aCase.Kind);
        BatchedPicture aPicture (aCase.IsBatched);
        aPicture.Show ({ aScene.FirstRoot, aScene.SecondRoot });
        const ModelData_PixMap aShown = aPicture.Grab();
        aScene.Group.Detach();
        aPicture.Update();
        const ModelData_PixMap aWithout = aPicture.Grab();
        ASSERT_GT (Compare (aShown, aWithout).NbPixels, 0);
        aScene.FirstParent.AddChildNode (aScene.Group);
        aPicture.Update();
        ASSERT_EQ (Compare (aShown, aPicture.Grab()).NbPixels, 0);

        // Taken from its shown place straight to a parent outside the scene.
        aScene.Group.Detach();
        ModelPrs_SceneNode anOutside (Base_PublicObject::initialized{});
        anOutside.AddChildNode (aScene.Group);
        BatchedPicture anOther (aCase.IsBatched);
        if (aTarget == AnotherSceneFirst) {
            anOther.Show ({ anOutside });
        }
        aPicture.Update();
        EXPECT_EQ (Compare (aWithout, aPicture.Grab()).NbPixels, 0) << "it left the scene";
        if (aTarget == AnotherSceneAfter) {
            anOther.Show ({ anOutside });
        }
        if (aTarget != NoScene) {
            anOther.Update();
            EXPECT_GE (ForegroundExtent (anOther.Grab()).XMin, 0) << "the other scene draws it";
            EXPECT_EQ (Compare (aWithout, aPicture.Grab()).NbPixels, 0) << "and only the other scene";
        }

        // Back in the scene, it is drawn there again.
        aScene.Group.Detach();
        aScene.FirstParent.AddChildNode (aScene.Group);
        aPicture.Update();
        EXPECT_EQ (Compare (aShown, aPicture.Grab()).NbPixels, 0) << "back in the scene";
    }
}

}
}
