// A scene outlives its view ports: once its only view port is gone, a new one
// shows the scene as the first did, and what is added afterwards. With the
// batching renderer off and on.
#include "BatchedPicture.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Point.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace movri {
namespace test {

namespace {

constexpr int THE_WIDTH  = 96;
constexpr int THE_HEIGHT = 72;

ModelData_Box FramedBox()
{
    return ModelData_Box (ModelData_Point (-25., -25., -25.), ModelData_Point (25., 25., 25.));
}

//! A group of a box and a ghosted box.
ModelPrs_SceneNode FirstRoot()
{
    ModelPrs_SceneNode aGroup (Base_PublicObject::initialized{});
    ModelPrs_SceneNode aBox = MakeBoxNode (-20., -20., -5., 0., 0., 5., ModelData_Color (0.f, 1.f, 0.f, 1.f));
    ModelPrs_SceneNode aGhost = MakeBoxNode (-20., 5., -5., 0., 20., 5., ModelData_Color (0.f, 0.f, 1.f, 1.f));
    aGhost.SetVisibilityMode (ModelPrs_VM_Ghost);
    aGroup.AddChildNode (aBox);
    aGroup.AddChildNode (aGhost);
    return aGroup;
}

ModelPrs_SceneNode LaterRoot()
{
    return MakeBoxNode (5., 5., -5., 20., 20., 5., ModelData_Color (1.f, 0.2f, 0.1f, 1.f));
}

//! A view port of theScene framed as every picture of this file is.
std::unique_ptr<ModelPrs_OffscreenViewPort> MakeViewPort (ModelPrs_Scene& theScene)
{
    std::unique_ptr<ModelPrs_OffscreenViewPort> aViewPort (new ModelPrs_OffscreenViewPort());
    // Ghosts are drawn dark and mostly transparent: a light background shows them.
    aViewPort->SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.8f, 0.8f, 0.8f, 1.f)));
    aViewPort->Resize (THE_WIDTH, THE_HEIGHT);
    EXPECT_TRUE (aViewPort->AttachToScene (theScene));
    theScene.Update();
    theScene.Wait();
    aViewPort->SetCameraPositionType (ModelPrs_CMT_Top);
    aViewPort->FitBox (FramedBox());
    return aViewPort;
}

//! The picture of a fresh scene of the given roots.
ModelData_PixMap FreshPicture (std::initializer_list<ModelPrs_SceneNode> theRoots)
{
    ModelPrs_Scene aScene;
    for (ModelPrs_SceneNode aRoot : theRoots) {
        aScene.AddRoot (aRoot);
    }
    return MakeViewPort (aScene)->GrabToPixMap();
}

}

class NextViewPort : public ::testing::TestWithParam<bool> {};

TEST_P (NextViewPort, ANewViewPortAfterTheOnlyOneIsGoneShowsTheScene)
{
    ::setenv ("MOVRI_VANTIL_NEW_RENDERER", GetParam() ? "true" : "false", 1);
    const ModelData_PixMap aFirstFresh = FreshPicture ({ FirstRoot() });
    const ModelData_PixMap aBothFresh  = FreshPicture ({ FirstRoot(), LaterRoot() });
    ASSERT_NE (Compare (aFirstFresh, aBothFresh).NbPixels, 0);

    ModelPrs_Scene aScene;
    ModelPrs_SceneNode aFirst = FirstRoot();
    aScene.AddRoot (aFirst);
    std::unique_ptr<ModelPrs_OffscreenViewPort> aViewPort = MakeViewPort (aScene);
    EXPECT_EQ (Compare (aFirstFresh, aViewPort->GrabToPixMap()).NbPixels, 0) << "the first view port";
    for (int aRound = 1; aRound <= 2; ++aRound) {
        SCOPED_TRACE (aRound == 1 ? "the second view port" : "the third view port");
        aViewPort.reset();
        aViewPort = MakeViewPort (aScene);
        EXPECT_EQ (Compare (aFirstFresh, aViewPort->GrabToPixMap()).NbPixels, 0) << "the scene as the first showed it";
    }

    ModelPrs_SceneNode aLater = LaterRoot();
    aScene.AddRoot (aLater);
    aScene.Update();
    aScene.Wait();
    EXPECT_EQ (Compare (aBothFresh, aViewPort->GrabToPixMap()).NbPixels, 0) << "a root added afterwards";
    ::unsetenv ("MOVRI_VANTIL_NEW_RENDERER");
}

INSTANTIATE_TEST_SUITE_P (Renderers, NextViewPort, ::testing::Bool(),
                          [] (const ::testing::TestParamInfo<bool>& theInfo) { return theInfo.param ? "Batched" : "Plain"; });

}
}
