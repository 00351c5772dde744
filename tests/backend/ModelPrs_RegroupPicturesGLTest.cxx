// A part regrouped between groups of any visibility, or between a group and a
// root of the scene, with or without an update between its removal and its
// addition, draws after the next update what a fresh scene of the final tree
// draws. The geometry sits on the moved node or on a child of it; with the
// batching renderer off and on.
#include "BatchedPicture.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

namespace movri {
namespace test {

namespace {

//! Where the part sits before or after the move: in a group of a visibility
//! mode, or as a root of the scene.
enum class Place { Hidden, Ghost, Visible, Root };

//! Where the part's geometry sits.
enum class Holder { Node, Child };

const char* NameOf (Place thePlace)
{
    switch (thePlace) {
        case Place::Hidden:  return "Hidden";
        case Place::Ghost:   return "Ghost";
        case Place::Visible: return "Visible";
        case Place::Root:    return "Root";
    }
    return "";
}

ModelPrs_VisibilityMode ModeOf (Place thePlace)
{
    switch (thePlace) {
        case Place::Hidden: return ModelPrs_VM_Hidden;
        case Place::Ghost:  return ModelPrs_VM_Ghost;
        default:            return ModelPrs_VM_Visible;
    }
}

//! Small pictures: the table makes many.
constexpr int THE_WIDTH  = 96;
constexpr int THE_HEIGHT = 72;

//! The target group is placed apart, so that a part drawn at its former place shows.
constexpr double THE_TARGET_SHIFT = 12.;

//! Every picture frames the same box: the scenes differ in what they draw.
ModelData_Box FramedBox()
{
    return ModelData_Box (ModelData_Point (-25., -25., -25.), ModelData_Point (40., 25., 25.));
}

//! One root holding a source group, a target group (placed apart) and a box
//! that stays; the part goes in the source group or is a root of its own.
struct RegroupTree
{
    ModelPrs_SceneNode Frame {Base_PublicObject::initialized{}};
    ModelPrs_SceneNode Source {Base_PublicObject::initialized{}};
    ModelPrs_SceneNode Target {Base_PublicObject::initialized{}};
    ModelPrs_SceneNode Part;

    RegroupTree (Place theSource, Place theTarget, Holder theHolder)
    {
        Source.SetVisibilityMode (ModeOf (theSource));
        Target.SetVisibilityMode (ModeOf (theTarget));
        Target.SetTransformation (ModelData_Transformation (ModelData_Vector (THE_TARGET_SHIFT, 0., 0.)));
        Frame.AddChildNode (Source);
        Frame.AddChildNode (Target);
        ModelPrs_SceneNode aStay = MakeBoxNode (-20., 12., -4., -8., 20., 4., ModelData_Color (0.2f, 0.3f, 1.f, 1.f));
        Frame.AddChildNode (aStay);

        ModelPrs_SceneNode aBox = MakeBoxNode (-6., -6., -6., 6., 6., 6., ModelData_Color (0.f, 1.f, 0.f, 1.f));
        if (theHolder == Holder::Node) {
            Part = aBox;
        } else {
            Part = ModelPrs_SceneNode (Base_PublicObject::initialized{});
            Part.AddChildNode (aBox);
        }
    }

    //! Puts the part at thePlace: a root of the scene or a child of theGroup.
    void Add (BatchedPicture& thePicture, Place thePlace, ModelPrs_SceneNode& theGroup)
    {
        if (thePlace == Place::Root) {
            thePicture.Scene().AddRoot (Part);
        } else {
            theGroup.AddChildNode (Part);
        }
    }

    //! Shows the tree with the part at thePlace, framed as every picture is.
    void Show (BatchedPicture& thePicture, Place thePlace, ModelPrs_SceneNode& theGroup)
    {
        // Ghosts are drawn dark and mostly transparent: a light background shows them.
        thePicture.ViewPort().SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.8f, 0.8f, 0.8f, 1.f)));
        Add (thePicture, thePlace, theGroup);
        thePicture.Show ({ Frame });
        thePicture.ViewPort().FitBox (FramedBox());
    }
};

typedef std::tuple<bool, Place, Place, Holder, bool> RegroupCase; //!< updated between, source, target, holder, batched

std::string CaseName (const ::testing::TestParamInfo<RegroupCase>& theInfo)
{
    const auto& [isUpdatedBetween, aSource, aTarget, aHolder, isBatched] = theInfo.param;
    return std::string (NameOf (aSource)) + "To" + NameOf (aTarget) + (aHolder == Holder::Child ? "OnAChild" : "OnTheNode")
         + (isUpdatedBetween ? "UpdatedBetween" : "") + (isBatched ? "Batched" : "");
}

//! The picture of a fresh scene of the final tree, made once per kind.
const ModelData_PixMap& FreshPicture (Place theTarget, Holder theHolder, bool theIsBatched)
{
    static std::map<std::tuple<Place, Holder, bool>, ModelData_PixMap> aPictures;
    const auto aKey = std::make_tuple (theTarget, theHolder, theIsBatched);
    auto anIt = aPictures.find (aKey);
    if (anIt == aPictures.end()) {
        // The source group's mode does not show once the group is empty.
        RegroupTree aTree (Place::Visible, theTarget, theHolder);
        BatchedPicture aPicture (theIsBatched, THE_WIDTH, THE_HEIGHT);
        aTree.Show (aPicture, theTarget, aTree.Target);
        anIt = aPictures.emplace (aKey, aPicture.Grab()).first;
    }
    return anIt->second;
}

}

class RegroupPictures : public ::testing::TestWithParam<RegroupCase> {};

TEST_P (RegroupPictures, APartMovedDrawsAsInAFreshSceneOfTheFinalTree)
{
    const auto& [isUpdatedBetween, aSource, aTarget, aHolder, isBatched] = GetParam();
    RegroupTree aTree (aSource, aTarget, aHolder);
    BatchedPicture aPicture (isBatched, THE_WIDTH, THE_HEIGHT);
    aTree.Show (aPicture, aSource, aTree.Source);

    if (aSource == Place::Root) {
        aPicture.Scene().RemoveRoot (aTree.Part);
    } else {
        aTree.Source.RemoveChildNode (aTree.Part);
    }
    if (isUpdatedBetween) {
        aPicture.Update();
    }
    aTree.Add (aPicture, aTarget, aTree.Target);
    aPicture.Update();

    const ModelData_PixMap& aFresh = FreshPicture (aTarget, aHolder, isBatched);
    if (aTarget != Place::Hidden) {
        ASSERT_NE (Compare (aFresh, FreshPicture (Place::Hidden, aHolder, isBatched)).NbPixels, 0)
            << "the part shows in the fresh scene";
    }
    EXPECT_EQ (Compare (aFresh, aPicture.Grab()).NbPixels, 0) << "after the move";
    // Another update changes nothing.
    aPicture.Update();
    EXPECT_EQ (Compare (aFresh, aPicture.Grab()).NbPixels, 0) << "after one more update";
}

INSTANTIATE_TEST_SUITE_P (
    Table, RegroupPictures,
    ::testing::Combine (::testing::Bool(),
                        ::testing::Values (Place::Hidden, Place::Ghost, Place::Visible, Place::Root),
                        ::testing::Values (Place::Hidden, Place::Ghost, Place::Visible, Place::Root),
                        ::testing::Values (Holder::Node, Holder::Child),
                        ::testing::Bool()),
    CaseName);

}
}
