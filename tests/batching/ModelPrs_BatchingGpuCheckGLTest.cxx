// The one-time GPU check on the machine's OpenGL (llvmpipe here) and what the
// driver makes once it passed.
#include "GpuCheckLog.hxx"

#include <movri/ModelPrs_OCCOpenGlRendererCStructure.hxx>

#include "ModelPrs_OCCOpenGlProxyCStructure.hxx"

#include <gtest/gtest.h>

namespace movri {
namespace internal {
namespace test {

// The steps depend on their order. The capability is read without a driver object and outlasts any
// one scene, so the -1 asserted at the start holds only while nothing in this process has run the
// check yet.
TEST (BatchingGpuCheck, PassesOnceAndTheDriverMakesProxiesWhileItHoldsARenderer)
{
    GpuCheckScene aScene;
    GpuCheckLog aLog;
    ASSERT_EQ (ModelPrs_OCCBaseOpenGlGraphicDriver::RendererCapability(), -1);
    const Handle(Graphic3d_CStructure) aRenderer = aScene.Driver->CreateRendererStruct (*aScene.Host, aScene.Manager);
    ASSERT_FALSE (aRenderer.IsNull());
    EXPECT_TRUE (aRenderer->IsKind (STANDARD_TYPE (ModelPrs_OCCOpenGlRendererCStructure)));
    EXPECT_TRUE (aRenderer->IsMutable);
    EXPECT_EQ (aScene.Driver->RendererStructure(), aRenderer);
    EXPECT_EQ (ModelPrs_OCCBaseOpenGlGraphicDriver::RendererCapability(), 1);
    EXPECT_EQ (aLog.Starting (2, "Checking GL_TEXTURE_BINDING_BUFFER: value is ").size(), 1u);
    // This probe logs two lines, and the count is taken again after the second renderer is made:
    // still two means the stored capability was used, while a repeated check would have added
    // more.
    EXPECT_EQ (aLog.Starting (2, "Checking GL_VERTEX_ARRAY_BINDING: value is ").size(), 2u);
    for (const std::string& aLine : aLog.Starting (2, "Checking GL_")) {
        EXPECT_NE (aLine.find ("; error is 0"), std::string::npos) << aLine;
    }
    EXPECT_TRUE (aLog.Starting (4, "Renderer can't be run").empty());

    aScene.Host->SetCStructure (aRenderer);
    EXPECT_TRUE (aScene.Host->IsRendererStructure());
    // Structures made while the renderer is held are its proxies.
    Handle(Graphic3d_CStructure) aProxy = aScene.Driver->CreateStructure (aScene.Manager);
    // Asserted, not expected, because the next line calls through the downcast handle, which is
    // null for any other kind of structure.
    ASSERT_TRUE (aProxy->IsKind (STANDARD_TYPE (ModelPrs_OCCOpenGlProxyCStructure)));
    EXPECT_TRUE (Handle(ModelPrs_OCCOpenGlProxyCStructure)::DownCast (aProxy)->Token());

    // A second call makes a new renderer without probing again.
    ModelPrs_OCCOpenGlStructure& aHost = *aScene.Host;
    const Handle(Graphic3d_CStructure) aSecond = aScene.Driver->CreateRendererStruct (aHost, aScene.Manager);
    EXPECT_FALSE (aSecond.IsNull());
    EXPECT_NE (aSecond, aRenderer);
    EXPECT_EQ (aLog.Starting (2, "Checking GL_VERTEX_ARRAY_BINDING").size(), 2u);

    // Once OCCT removes the renderer, new structures are plain again.
    Handle(Graphic3d_CStructure) aRemoved = aSecond;
    // RemoveStructure takes its handle by non-const reference, so the const aSecond is passed
    // through a copy.
    aScene.Driver->RemoveStructure (aRemoved);
    EXPECT_TRUE (aScene.Driver->RendererStructure().IsNull());
    Handle(Graphic3d_CStructure) aPlain = aScene.Driver->CreateStructure (aScene.Manager);
    EXPECT_FALSE (aPlain->IsKind (STANDARD_TYPE (ModelPrs_OCCOpenGlProxyCStructure)));
    aScene.Driver->RemoveStructure (aPlain);
    // The proxy is removed last, after the driver has stopped holding a renderer, so its removal
    // must work without one.
    aScene.Driver->RemoveStructure (aProxy);
}

TEST (BatchingGpuCheck, WithoutASharedContextNothingIsChecked)
{
    // Remembered instead of compared with a constant, since the value depends on what ran before:
    // -1 when this test runs alone, 1 after the test above has passed.
    const int aCapability = ModelPrs_OCCBaseOpenGlGraphicDriver::RendererCapability();
    // The false leaves the driver uninitialised, so it has no shared context to probe.
    Handle(ModelPrs_OCCOpenGlGraphicDriver) aDriver = new ModelPrs_OCCOpenGlGraphicDriver (Handle(Aspect_DisplayConnection)(), false);
    Handle(Graphic3d_StructureManager) aManager = new Graphic3d_StructureManager (aDriver);
    Handle(ModelPrs_OCCOpenGlStructure) aHost = new ModelPrs_OCCOpenGlStructure (aManager);
    EXPECT_TRUE (aDriver->CreateRendererStruct (*aHost, aManager).IsNull());
    // An unchanged value means the refusal is not recorded as a failed check, which would be 0.
    EXPECT_EQ (ModelPrs_OCCBaseOpenGlGraphicDriver::RendererCapability(), aCapability);
}

}
}
}
