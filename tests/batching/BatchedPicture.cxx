/*
 * Shows a scene with the batching renderer on or off, grabs it as a pixel map, compares two such
 * maps, and checks how the displayed B-rep parts were built. The renderer is chosen through an
 * environment variable, which is process-wide: the constructor, Show and Update set it for their
 * own picture, since another picture made or destroyed in between may have changed it. Call Show
 * before Grab, and Update after a change of the scene. IsBatched gives the short answer about
 * batching, Unbatched the reasons against it.
 */
#include "BatchedPicture.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_OCCBaseOpenGlGraphicDriver.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererCStructure.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>

#include <movri/ModelPrs_ConnectedInteractive.hxx>
#include <movri/ModelPrs_OCCBRepRepresentationInteractiveObject.hxx>

#include "ModelPrs_OCCOpenGlProxyCStructure.hxx"

#include <AIS_InteractiveContext.hxx>
#include <OpenGl_Group.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <V3d_Viewer.hxx>

#include <mutex>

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

// Counts the pixels where one of the first three channels differs at all; a fourth is ignored.
// Pixels (10, 20, 30) and (12, 20, 25) have deltas 2, 0 and 5, so they count once and raise
// MaxDelta to at least 5. Maps of different size give -1, which fails a check for 0.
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
    // Roots that a caller added through Scene() beforehand stay and are shown too.
    for (const ModelPrs_SceneNode& aRoot : theRoots) {
        ModelPrs_SceneNode aNode = aRoot;
        myScene.AddRoot (aNode);
    }
    myViewPort.AttachToScene (myScene);
    // The camera is fitted after the update has been applied, as FitAll needs the displayed
    // objects to frame them.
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

// Grabs what has been applied so far; it does not update the scene itself.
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
    // An empty Unbatched list alone is no proof, as a scene without B-rep parts gives one too; the
    // renderer must also hold at least one group.
    return !aRenderer.IsNull() && !aRenderer->Groups().IsEmpty() && Unbatched().empty();
}

namespace {

//! Lines of theStructure's OCCT elements that a batched group should have handed over.
void AddPlainArrays (const OpenGl_Structure& theStructure, const std::string& theName, std::vector<std::string>& theLines)
{
    for (OpenGl_Structure::GroupIterator aGroupIt (theStructure.Groups()); aGroupIt.More(); aGroupIt.Next()) {
        const OpenGl_Group* aGroup = aGroupIt.Value();
        for (const OpenGl_ElementNode* aNode = aGroup->FirstNode(); aNode != nullptr; aNode = aNode->next) {
            const OpenGl_PrimitiveArray* anArray = dynamic_cast<const OpenGl_PrimitiveArray*> (aNode->elem);
            if (anArray == nullptr) {
                continue;
            }
            const GLint aMode = anArray->DrawMode();
            // Strips, fans and other modes are not reported, so they may stay in a batched
            // structure. Each matching array adds its own line.
            if (aMode == GL_LINES || aMode == GL_TRIANGLES || aMode == GL_POINTS) {
                theLines.push_back (theName + ": a " + (aMode == GL_LINES ? "segment" : aMode == GL_POINTS ? "point" : "triangle")
                                  + " array drawn the plain way");
            }
        }
    }
}

}

std::vector<std::string> BatchedPicture::Unbatched() const
{
    std::vector<std::string> aLines;
    const auto aBackend = std::dynamic_pointer_cast<internal::ModelPrs_OCCSceneBackend> (myScene.Impl()->Backend());
    if (!aBackend || aBackend->Context().IsNull()) {
        // Reported as a line, so that a picture without a context does not pass for a batched one.
        aLines.push_back ("no interactive context");
        return aLines;
    }
    // Held until the return: the displayed objects and their presentations are read under the
    // backend's mutex.
    std::lock_guard<std::recursive_mutex> aLock (aBackend->Mutex());
    const Handle(AIS_InteractiveContext)& aContext = aBackend->Context();
    AIS_ListOfInteractive anObjects;
    aContext->DisplayedObjects (anObjects);
    int aNbParts = 0;
    for (AIS_ListOfInteractive::Iterator anIt (anObjects); anIt.More(); anIt.Next()) {
        const Handle(internal::ModelPrs_ConnectedInteractive) aPart =
            Handle(internal::ModelPrs_ConnectedInteractive)::DownCast (anIt.Value());
        if (aPart.IsNull() || aPart->ConnectedTo().IsNull()
         || !aPart->ConnectedTo()->IsKind (STANDARD_TYPE (internal::ModelPrs_OCCBRepRepresentationInteractiveObject))) {
            continue;
        }
        const int aMode = aPart->DisplayMode();
        // Only B-rep parts advance the number, so with another object between two of them the
        // names still run 1, 2.
        const std::string aName = "B-rep part " + std::to_string (++aNbParts) + " in display mode " + std::to_string (aMode);
        // Both are looked up in the instance's display mode. A prototype shared by two parts is
        // checked, and if need be reported, once for each of them.
        for (const Handle(PrsMgr_PresentableObject)& anObject : { Handle(PrsMgr_PresentableObject) (aPart),
                                                                  Handle(PrsMgr_PresentableObject) (aPart->ConnectedTo()) }) {
            const Handle(PrsMgr_Presentation) aPrs = aContext->MainPrsMgr()->Presentation (anObject, aMode);
            const auto* aProxy = aPrs.IsNull() ? nullptr
                               : dynamic_cast<const internal::ModelPrs_OCCOpenGlProxyCStructure*> (aPrs->CStructure().get());
            const std::string aWhat = aName + (anObject == aPart ? " (instance)" : " (prototype)");
            // A missing presentation counts as not batched, just like one whose structure is of
            // another kind.
            if (aProxy == nullptr || !aProxy->IsBatched()) {
                aLines.push_back (aWhat + ": not batched");
            } else {
                AddPlainArrays (*aProxy, aWhat, aLines);
            }
        }
    }
    return aLines;
}

}
}
