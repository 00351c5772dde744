// A host that edits, updates and grabs as a real one does: random rounds of
// moves, recolours, hides, regroups, additions and removals, each round
// followed by Update and Wait, with a grab every tenth round. The picture at
// the end must be the one a fresh scene of the same final state gives.

#include "RenderTestScene.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_VisibilityMode.hxx>

#include <movri/core/Base_Settings.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>
#include <vector>

using namespace movri;

namespace {

// Both view ports in a run are resized to this width and height, so their pictures can be compared
// pixel by pixel without a range check.
constexpr int      THE_WIDTH         = 400;
constexpr int      THE_HEIGHT        = 300;
constexpr int      THE_GROUPS        = 10;
constexpr int      THE_INITIAL_BOXES = 300;
// Edit() keeps the box count between these bounds by turning an addition into a removal at the
// upper one and a removal into an addition at the lower one. The start of 300 lies inside them.
constexpr int      THE_MIN_BOXES     = 200;
constexpr int      THE_MAX_BOXES     = 400;
constexpr int      THE_ROUNDS        = 60;
constexpr int      THE_EDITS         = 40;
// With 60 rounds the grabs fall after rounds 9, 19, 29, 39, 49 and 59, counted from zero.
constexpr int      THE_GRAB_EVERY    = 10;
constexpr unsigned THE_SEED          = 20240611u;
//! A channel difference above this counts a pixel as different.
constexpr int      THE_CHANNEL_TOLERANCE = 24;
//! Differing pixels allowed for edge antialiasing.
constexpr int      THE_PIXEL_TOLERANCE   = 8;

// The last entry is the number of kinds: it bounds the random draw and sizes the edit counters, so
// a new kind belongs before it.
enum EditKind { Edit_Move, Edit_Recolour, Edit_Hide, Edit_Regroup, Edit_Add, Edit_Remove, Edit_NbKinds };

const ModelData_Color THE_PALETTE[] = {
    ModelData_Color (0.9f, 0.1f, 0.1f, 1.f), ModelData_Color (0.1f, 0.8f, 0.1f, 1.f),
    ModelData_Color (0.2f, 0.3f, 0.9f, 1.f), ModelData_Color (0.9f, 0.8f, 0.1f, 1.f),
    ModelData_Color (0.8f, 0.2f, 0.8f, 1.f)
};
constexpr int THE_NB_COLOURS = sizeof (THE_PALETTE) / sizeof (THE_PALETTE[0]);

// The box has one corner at the origin, so a box's Position is the place of its lowest corner.
// Each call builds a separate geometry; boxes share one by copying the handle of an earlier
// result.
ModelPrs_Geometry BoxGeometry (double theDx, double theDy, double theDz)
{
    const ModelData_BRepRepresentation aRep (ModelData_ShapeFactory::Create (BRepPrimAPI_MakeBox (theDx, theDy, theDz).Shape()));
    return internal::ModelPrs_GeometryFactory::Instance()->Create (aRep, ModelAlgo_BRepMesherParameters());
}

//! What a host knows of one box: enough to build it again in another scene.
struct Box
{
    // A handle: copies of a Box refer to the same scene node, which is why a copied Box can still
    // be used to take its node out of a group.
    ModelPrs_SceneNode Node;
    ModelPrs_Geometry  Geometry;
    // Index into THE_PALETTE, kept in 0 to THE_NB_COLOURS - 1.
    int                Colour = 0;
    ModelData_Vector   Position;
    bool               Hidden = false;
};

// Both the edited scene and the fresh copy get their boxes from here, so a difference between the
// pictures comes from the edits and not from how nodes are set up. It reads every field except
// Node.
ModelPrs_SceneNode MakeNode (const Box& theBox)
{
    ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
    aNode.SetGeometry (theBox.Geometry);
    aNode.SetAppearance (ModelData_Appearance (THE_PALETTE[theBox.Colour]));
    aNode.SetTransformation (ModelData_Transformation (theBox.Position));
    if (theBox.Hidden) {
        aNode.SetVisibilityMode (ModelPrs_VM_Hidden);
    }
    return aNode;
}

//! A scene of groups of boxes, mirrored on the host's side.
class BoxScene
{
public:
    explicit BoxScene (unsigned theSeed) : myRandom (theSeed)
    {
        // The shared geometries and the groups must exist before the first add(), which draws from
        // both. Their sizes are 4x4x3, 5x4x4 and 6x4x5.
        for (int i = 0; i < 3; ++i) {
            myShared.push_back (BoxGeometry (4.0 + i, 4.0, 3.0 + i));
        }
        for (int i = 0; i < THE_GROUPS; ++i) {
            myGroupNodes.emplace_back (Base_PublicObject::initialized{});
            myScene.AddRoot (myGroupNodes.back());
        }
        // One list for each group node, under the same index. Every edit has to change both sides,
        // or the fresh scene would be built from a wrong state.
        myGroups.resize (THE_GROUPS);
        for (int i = 0; i < THE_INITIAL_BOXES; ++i) {
            add();
        }
    }

    //! One random edit; returns its kind.
    int Edit()
    {
        int aKind = Pick (Edit_NbKinds);
        // The limits are applied after the draw, so the returned kind is the one carried out. At
        // 400 boxes a drawn addition is done and counted as a removal.
        if (aKind == Edit_Add && Count() >= THE_MAX_BOXES) {
            aKind = Edit_Remove;
        } else if (aKind == Edit_Remove && Count() <= THE_MIN_BOXES) {
            aKind = Edit_Add;
        }
        // An addition needs no existing box, so it leaves before a group and a box are picked.
        if (aKind == Edit_Add) {
            add();
            return aKind;
        }
        const int aGroup = pickFilledGroup();
        const int anIndex = Pick (static_cast<int> (myGroups[aGroup].size()));
        // A reference into the group's vector: it holds until the erase or push_back on that
        // vector, so the node must be used before then.
        Box& aBox = myGroups[aGroup][anIndex];
        switch (aKind) {
            case Edit_Move:
                aBox.Position = RandomPosition();
                aBox.Node.SetTransformation (ModelData_Transformation (aBox.Position));
                break;
            case Edit_Recolour:
                // The offset runs from 1 to 4, so the colour does change. Colour 3 with a draw of
                // 2 gives (3 + 1 + 2) % 5 = 1.
                aBox.Colour = (aBox.Colour + 1 + Pick (THE_NB_COLOURS - 1)) % THE_NB_COLOURS;
                aBox.Node.SetAppearance (ModelData_Appearance (THE_PALETTE[aBox.Colour]));
                break;
            case Edit_Hide:
                aBox.Hidden = !aBox.Hidden;
                aBox.Node.SetVisibilityMode (aBox.Hidden ? ModelPrs_VM_Hidden : ModelPrs_VM_Visible);
                break;
            case Edit_Regroup: {
                // The offset runs from 1 to 9, so the target differs from the source. Group 9 with
                // a draw of 0 gives (9 + 1 + 0) % 10 = 0.
                const int aTarget = (aGroup + 1 + Pick (THE_GROUPS - 1)) % THE_GROUPS;
                // The copy is needed because the erase below shifts the later boxes down, after
                // which aBox would name another box or the end of the vector.
                Box aMoved = aBox;
                EXPECT_TRUE (myGroupNodes[aGroup].RemoveChildNode (aMoved.Node));
                // Erasing in place and appending at the target keeps the mirror in the order in
                // which the children were added, which BuildCopyInto then repeats.
                myGroups[aGroup].erase (myGroups[aGroup].begin() + anIndex);
                EXPECT_TRUE (myGroupNodes[aTarget].AddChildNode (aMoved.Node));
                myGroups[aTarget].push_back (aMoved);
                break;
            }
            case Edit_Remove:
                // The node is taken out first, since the erase destroys the Box that holds its
                // handle.
                EXPECT_TRUE (myGroupNodes[aGroup].RemoveChildNode (aBox.Node));
                myGroups[aGroup].erase (myGroups[aGroup].begin() + anIndex);
                break;
            default:
                break;
        }
        return aKind;
    }

    //! A scene of new nodes in the same state, same order.
    void BuildCopyInto (ModelPrs_Scene& theScene) const
    {
        // Nodes and groups are new, but the geometries are the host's own handles and are not
        // meshed again. Hidden boxes are copied as hidden nodes, and an empty group still becomes
        // an empty root.
        for (const std::vector<Box>& aGroup : myGroups) {
            ModelPrs_SceneNode aGroupNode (Base_PublicObject::initialized{});
            for (const Box& aBox : aGroup) {
                ModelPrs_SceneNode aNode = MakeNode (aBox);
                aGroupNode.AddChildNode (aNode);
            }
            theScene.AddRoot (aGroupNode);
        }
    }

    int Count() const
    {
        int aCount = 0;
        for (const std::vector<Box>& aGroup : myGroups) {
            aCount += static_cast<int> (aGroup.size());
        }
        return aCount;
    }

    int Visible() const
    {
        int aCount = 0;
        for (const std::vector<Box>& aGroup : myGroups) {
            aCount += static_cast<int> (std::count_if (aGroup.begin(), aGroup.end(), [] (const Box& theBox) { return !theBox.Hidden; }));
        }
        return aCount;
    }

    ModelPrs_Scene& Scene() { return myScene; }

    // The distribution includes both ends, hence the minus one; theBound must be at least 1. Each
    // call advances the one generator, so an extra draw anywhere changes all later edits of a
    // seed.
    int Pick (int theBound) { return std::uniform_int_distribution<int> (0, theBound - 1) (myRandom); }

private:
    ModelData_Vector RandomPosition()
    {
        std::uniform_real_distribution<double> aCoord (0.0, 100.0);
        // Drawn as separate declarators, which run left to right. Draws written as constructor
        // arguments could be evaluated in any order, and a seed would then give other scenes on
        // other compilers.
        const double x = aCoord (myRandom), y = aCoord (myRandom), z = aCoord (myRandom);
        return ModelData_Vector (x, y, z);
    }

    void add()
    {
        Box aBox;
        // Half share a few geometries (instances of one prototype), half have
        // their own, so that removals also take prototypes down.
        if (Pick (2) == 0) {
            aBox.Geometry = myShared[Pick (static_cast<int> (myShared.size()))];
        } else {
            std::uniform_real_distribution<double> aSize (2.0, 8.0);
            const double dx = aSize (myRandom), dy = aSize (myRandom), dz = aSize (myRandom);
            aBox.Geometry = BoxGeometry (dx, dy, dz);
        }
        aBox.Colour   = Pick (THE_NB_COLOURS);
        aBox.Position = RandomPosition();
        // MakeNode reads geometry, colour and position, so those have to be set by now.
        aBox.Node     = MakeNode (aBox);
        const int aGroup = Pick (THE_GROUPS);
        EXPECT_TRUE (myGroupNodes[aGroup].AddChildNode (aBox.Node));
        myGroups[aGroup].push_back (aBox);
    }

    int pickFilledGroup()
    {
        // Ends only if some group holds a box. The lower bound on the count ensures that, as at
        // least 200 boxes are spread over the ten groups.
        for (;;) {
            const int aGroup = Pick (THE_GROUPS);
            if (!myGroups[aGroup].empty()) {
                return aGroup;
            }
        }
    }

    std::mt19937                    myRandom;
    ModelPrs_Scene                  myScene;
    std::vector<ModelPrs_Geometry>  myShared;
    std::vector<ModelPrs_SceneNode> myGroupNodes;
    std::vector<std::vector<Box>>   myGroups;
};

void SetUpViewPort (ModelPrs_OffscreenViewPort& theViewPort)
{
    theViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 0.f)));
    theViewPort.Resize (THE_WIDTH, THE_HEIGHT);
    // A fixed camera instead of a fit, so that the view does not depend on the scene's history.
    // Boxes start at 0 to 100 and are less than 8 long, so the target lies close to the middle of
    // the space they can fill.
    theViewPort.SetCameraView (ModelData_Point (260.0, -220.0, 240.0), ModelData_Point (52.0, 52.0, 52.0),
                               ModelData_Direction (0.0, 0.0, 1.0));
}

int CountDifferentPixels (const ModelData_PixMap& theA, const ModelData_PixMap& theB)
{
    int aCount = 0;
    // The loops follow the size of theA, so theB must be at least as large. A pixel counts once
    // however many of its channels differ, and alpha is not compared.
    for (std::size_t y = 0; y < theA.Height(); ++y) {
        for (std::size_t x = 0; x < theA.Width(); ++x) {
            const test::Pixel a = test::PixelAt (theA, x, y), b = test::PixelAt (theB, x, y);
            if (!test::IsNear (a, b[0], b[1], b[2], THE_CHANNEL_TOLERANCE)) {
                ++aCount;
            }
        }
    }
    return aCount;
}

//! Sets core setting 0 (parallel building) and restores it on scope exit.
struct ParallelBuilding
{
    // The old value is read in the initialiser, before the body overwrites it.
    explicit ParallelBuilding (bool theValue) : myOld (Base_Settings::Default().BoolValue (Base_Settings::ParallelBuilding, true))
    {
        Base_Settings::Default().SetBoolValue (Base_Settings::ParallelBuilding, theValue);
    }
    ~ParallelBuilding() { Base_Settings::Default().SetBoolValue (Base_Settings::ParallelBuilding, myOld); }
    bool myOld;
};

// The fatal assertions return from this function alone, which requires it to return void; the
// calling test then ends because nothing follows the call.
void RunEditRounds (unsigned theSeed)
{
    BoxScene aHost (theSeed);
    ModelPrs_OffscreenViewPort aViewPort;
    SetUpViewPort (aViewPort);
    // Attached before the first edit, so that the rounds change a scene that is already on view.
    ASSERT_TRUE (aViewPort.AttachToScene (aHost.Scene()));
    aHost.Scene().Update();
    aHost.Scene().Wait();

    int anEdits[Edit_NbKinds] = {};
    int aGrabs = 0;
    for (int aRound = 0; aRound < THE_ROUNDS; ++aRound) {
        for (int i = 0; i < THE_EDITS; ++i) {
            ++anEdits[aHost.Edit()];
        }
        aHost.Scene().Update();
        aHost.Scene().Wait();
        if (aRound % THE_GRAB_EVERY == THE_GRAB_EVERY - 1) {
            const ModelData_PixMap aPixMap = aViewPort.GrabToPixMap();
            ASSERT_FALSE (aPixMap.IsNull()) << "round " << aRound;
            ASSERT_EQ (aPixMap.Width(), static_cast<std::size_t> (THE_WIDTH));
            ASSERT_EQ (aPixMap.Height(), static_cast<std::size_t> (THE_HEIGHT));
            // The extent's XMin is negative when nothing is lit, so this asks for at least one
            // foreground pixel.
            EXPECT_GE (test::ForegroundExtent (aPixMap).XMin, 0) << "round " << aRound;
            ++aGrabs;
        }
    }
    // A kind that was not drawn would leave its path untested while the pictures still matched.
    // With 2400 edits over six kinds, about 400 of each are expected.
    for (int aKind = 0; aKind < Edit_NbKinds; ++aKind) {
        EXPECT_GT (anEdits[aKind], 0) << "edit kind " << aKind;
    }
    const ModelData_PixMap aFinal = aViewPort.GrabToPixMap();
    ASSERT_FALSE (aFinal.IsNull());

    ModelPrs_Scene aFresh;
    aHost.BuildCopyInto (aFresh);
    ModelPrs_OffscreenViewPort aFreshViewPort;
    SetUpViewPort (aFreshViewPort);
    ASSERT_TRUE (aFreshViewPort.AttachToScene (aFresh));
    aFresh.Update();
    aFresh.Wait();
    const ModelData_PixMap anExpected = aFreshViewPort.GrabToPixMap();
    ASSERT_FALSE (anExpected.IsNull());
    // Two empty pictures would agree perfectly, so the reference has to show something before the
    // comparison means anything.
    ASSERT_GE (test::ForegroundExtent (anExpected).XMin, 0);

    const int aDifferent = CountDifferentPixels (aFinal, anExpected);
    // Printed before the last check, so the numbers are there for a passing run as well.
    std::cout << "[stress] seed " << theSeed << ": " << THE_ROUNDS * THE_EDITS << " edits (move " << anEdits[Edit_Move]
              << ", recolour " << anEdits[Edit_Recolour] << ", hide " << anEdits[Edit_Hide] << ", regroup "
              << anEdits[Edit_Regroup] << ", add " << anEdits[Edit_Add] << ", remove " << anEdits[Edit_Remove] << "), "
              << aGrabs << " grabs, " << aHost.Count() << " boxes (" << aHost.Visible() << " visible), "
              << aDifferent << " pixels differ" << std::endl;
    EXPECT_LE (aDifferent, THE_PIXEL_TOLERANCE);
}

}

TEST (SceneEditStressTest, EditRoundsWithGrabsEndInThePictureOfAFreshScene)
{
    RunEditRounds (THE_SEED);
}

TEST (SceneEditStressTest, EditRoundsWithTheSimpleDisplayerEndInThePictureOfAFreshScene)
{
    // The object needs a name to live until the end of the test; an unnamed temporary would
    // restore the setting before the rounds begin. The other seed gives this run its own sequence
    // of edits.
    const ParallelBuilding aSerial (false);
    RunEditRounds (THE_SEED + 1);
}
