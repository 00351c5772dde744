#include "BatchedPicture.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_OCCBaseOpenGlGraphicDriver.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererCStructure.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>

#include <V3d_Viewer.hxx>

#include <cstdlib>
#include <sstream>

namespace movri {
namespace test {

std::string PictureDifference::Describe() const
{
    std::ostringstream aStream;
    aStream << NbPixels << " pixels differ, by up to " << MaxDelta;
    return aStream.str();
}

PictureDifference Compare (const ModelData_PixMap& theA, const ModelData_PixMap& theB)
{
    PictureDifference aDiff;
    if (theA.Width() != theB.Width() || theA.Height() != theB.Height()) {
        aDiff.NbPixels = -1;
        return aDiff;
    }
    for (std::size_t y = 0; y < theA.Height(); ++y) {
        for (std::size_t x = 0; x < theA.Width(); ++x) {
            const Pixel aA = PixelAt (theA, x, y);
            const Pixel aB = PixelAt (theB, x, y);
            int aDelta = 0;
            for (int aChannel = 0; aChannel < 3; ++aChannel) {
                aDelta = std::max (aDelta, std::abs (aA[aChannel] - aB[aChannel]));
            }
            if (aDelta != 0) {
                ++aDiff.NbPixels;
                aDiff.MaxDelta = std::max (aDiff.MaxDelta, aDelta);
            }
        }
    }
    return aDiff;
}

BatchedPicture::BatchedPicture (bool theIsBatched, int theWidth, int theHeight)
    : myIsBatched (theIsBatched)
{
    ::setenv ("MOVRI_VANTIL_NEW_RENDERER", theIsBatched ? "true" : "false", 1);
    myViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 0.f)));
    myViewPort.Resize (theWidth, theHeight);
}

BatchedPicture::~BatchedPicture()
{
    ::unsetenv ("MOVRI_VANTIL_NEW_RENDERER");
}

void BatchedPicture::Show (const std::vector<ModelPrs_SceneNode>& theRoots)
{
    ::setenv ("MOVRI_VANTIL_NEW_RENDERER", myIsBatched ? "true" : "false", 1);
    for (const ModelPrs_SceneNode& aRoot : theRoots) {
        ModelPrs_SceneNode aNode = aRoot;
        myScene.AddRoot (aNode);
    }
    myViewPort.AttachToScene (myScene);
    Update();
    myViewPort.SetCameraPositionType (ModelPrs_CMT_Top);
    myViewPort.FitAll();
}

void BatchedPicture::Update()
{
    ::setenv ("MOVRI_VANTIL_NEW_RENDERER", myIsBatched ? "true" : "false", 1);
    myScene.Update();
    myScene.Wait();
}

ModelData_PixMap BatchedPicture::Grab()
{
    return myViewPort.GrabToPixMap();
}

bool BatchedPicture::IsBatched() const
{
    const auto aBackend = std::dynamic_pointer_cast<internal::ModelPrs_OCCSceneBackend> (myScene.Impl()->Backend());
    if (!aBackend || aBackend->Viewer().IsNull()) {
        return false;
    }
    Handle(internal::ModelPrs_OCCBaseOpenGlGraphicDriver) aDriver =
        Handle(internal::ModelPrs_OCCBaseOpenGlGraphicDriver)::DownCast (aBackend->Viewer()->Driver());
    Handle(internal::ModelPrs_OCCOpenGlRendererCStructure) aRenderer =
        aDriver.IsNull() ? Handle(internal::ModelPrs_OCCOpenGlRendererCStructure)()
                         : Handle(internal::ModelPrs_OCCOpenGlRendererCStructure)::DownCast (aDriver->RendererStructure());
    return !aRenderer.IsNull() && !aRenderer->Groups().IsEmpty();
}

}
}
