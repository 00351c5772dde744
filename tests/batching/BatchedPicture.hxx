#ifndef _BatchedPicture_HeaderFile
#define _BatchedPicture_HeaderFile

#include "RenderTestScene.hxx"

#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/core/ModelData_PixMap.hxx>

#include <functional>
#include <string>
#include <vector>

namespace movri {
namespace test {

//! How two pictures differ.
struct PictureDifference
{
    int NbPixels = 0; //!< pixels with any channel different
    int MaxDelta = 0; //!< largest channel difference
    std::string Describe() const;
};

PictureDifference Compare (const ModelData_PixMap& theA, const ModelData_PixMap& theB);

//! One scene shown in one off-screen view port, batched or the plain way
//! (MOVRI_VANTIL_NEW_RENDERER while the scene's objects and the view port are made).
class BatchedPicture
{
public:
    explicit BatchedPicture (bool theIsBatched, int theWidth = 240, int theHeight = 180);
    ~BatchedPicture();

    ModelPrs_Scene&             Scene() { return myScene; }
    ModelPrs_OffscreenViewPort& ViewPort() { return myViewPort; }

    //! Adds the roots, attaches, updates, waits and fits the top view.
    void Show (const std::vector<ModelPrs_SceneNode>& theRoots);

    //! Applies the scene's changes and waits for them.
    void Update();

    ModelData_PixMap Grab();

    //! Whether the scene draws through a renderer structure that holds batched
    //! ranges, and every presentation meant to be batched is (Unbatched is empty).
    bool IsBatched() const;

    //! What the renderer does not hold of the presentations meant to be batched
    //! (those of the B-rep parts shown, in every display mode): one line per such
    //! structure that is not batched, and per segment or triangle array that
    //! one of them left to OCCT, which would hide a fallback in a picture.
    std::vector<std::string> Unbatched() const;

private:
    bool                       myIsBatched;
    ModelPrs_Scene             myScene;
    ModelPrs_OffscreenViewPort myViewPort;
};

}
}

#endif
