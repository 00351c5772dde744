// An OpenGL older than 2.1: this process's Mesa reports version 2.0, so the
// renderer refuses the context with its message, the attachment reports the
// failure and the view port's initialisation is undone rather than left half made.
#include "BackendTestLog.hxx"

#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>

#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Before any OpenGL context of the process exists.
const bool THE_OLD_GL = ::setenv ("MESA_GL_VERSION_OVERRIDE", "2.0", 1) == 0;


}

using namespace movri;
using namespace movri::internal;

TEST (OldOpenGl, ContextsBefore21AreRefusedWithTheirMessageAndNothingStaysHalfMade)
{
    ASSERT_TRUE (THE_OLD_GL);
    backendtest::LogCapture aLog;
    ModelPrs_Scene aScene;
    ModelPrs_OffscreenViewPort aViewPort;
    EXPECT_FALSE (aViewPort.AttachToScene (aScene));
    EXPECT_TRUE (aViewPort.GrabToPixMap().IsNull());
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aBackend =
        std::dynamic_pointer_cast<ModelPrs_OCCSceneBackend> (aScene.Impl()->Backend());
    ASSERT_TRUE (aBackend);
    EXPECT_TRUE (aBackend->InitializedViewPorts().empty());
    if (!aBackend->Viewer().IsNull()) {
        EXPECT_EQ (aBackend->Viewer()->DefinedViews().Size(), 0);
    }
    EXPECT_EQ (aLog.Find (4, "Unable to initialize OpenGL context. OpenGL 2.1 or higher is required.").size(), 1u);
    // The host learns it through the exception's text as well.
    EXPECT_EQ (aLog.Find (4, "Exception was thrown! Reason: Unable to initialize OpenGL context. OpenGL 2.1 or higher is required.").size(), 1u);
}
