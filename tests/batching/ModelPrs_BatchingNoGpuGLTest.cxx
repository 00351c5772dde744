// A GPU without the batching renderer's needs: this process's OpenGL offers
// version 2.1 without texture buffers, so the check fails once, says why, and
// every structure stays OCCT's.
#include "GpuCheckLog.hxx"

#include "ModelPrs_OCCOpenGlProxyCStructure.hxx"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// Before any OpenGL context of the process exists (the test list runs first).
const bool THE_OLD_GL = ::setenv ("MESA_GL_VERSION_OVERRIDE", "2.1", 1) == 0
                     && ::setenv ("MESA_EXTENSION_OVERRIDE", "-GL_ARB_texture_buffer_object", 1) == 0;
}

namespace movri {
namespace internal {
namespace test {

TEST (BatchingNoGpu, TheCheckFailsOnceWithItsReasonAndDrawingStaysPlain)
{
    ASSERT_TRUE (THE_OLD_GL);
    GpuCheckScene aScene;
    GpuCheckLog aLog;
    EXPECT_TRUE (aScene.Driver->CreateRendererStruct (*aScene.Host, aScene.Manager).IsNull());
    EXPECT_EQ (ModelPrs_OCCBaseOpenGlGraphicDriver::RendererCapability(), 0);
    const std::vector<std::string> aProbe = aLog.Starting (2, "Checking GL_TEXTURE_BINDING_BUFFER: value is ");
    ASSERT_EQ (aProbe.size(), 1u);
    EXPECT_EQ (aProbe[0], "Checking GL_TEXTURE_BINDING_BUFFER: value is -1; error is 1280");
    const std::vector<std::string> anErrors = aLog.Starting (4, "Renderer can't be run.");
    ASSERT_EQ (anErrors.size(), 1u);
    const std::string anExpectedStart = "Renderer can't be run. Required OpenGL version not found.\n  Vendor: ";
    EXPECT_EQ (anErrors[0].compare (0, anExpectedStart.size(), anExpectedStart), 0) << anErrors[0];
    for (const char* aLine : { "\n  Renderer: ", "\n  Version: 2.1", "\n  GLSL: " }) {
        EXPECT_NE (anErrors[0].find (aLine), std::string::npos) << anErrors[0];
    }

    // Later calls return at once; structures are plain.
    EXPECT_TRUE (aScene.Driver->CreateRendererStruct (*aScene.Host, aScene.Manager).IsNull());
    EXPECT_EQ (aLog.Starting (4, "Renderer can't be run.").size(), 1u);
    Handle(Graphic3d_CStructure) aStructure = aScene.Driver->CreateStructure (aScene.Manager);
    EXPECT_FALSE (aStructure->IsKind (STANDARD_TYPE (ModelPrs_OCCOpenGlProxyCStructure)));
    aScene.Driver->RemoveStructure (aStructure);
}

}
}
}
