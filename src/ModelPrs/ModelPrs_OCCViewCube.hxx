#ifndef _ModelPrs_OCCViewCube_HeaderFile
#define _ModelPrs_OCCViewCube_HeaderFile

#include "ModelPrs_OCCViewCubeHelper.hxx"

#include <movri/ModelPrs_ViewCube.hxx>

#include <OpenGl_Vec.hxx>

#include <array>
#include <memory>
#include <thread>

namespace movri {
namespace internal {

class ModelPrs_OCCViewCubeElement;
class ModelPrs_OCCViewCubeSide;
class ModelPrs_OCCViewCubeTrihedron;

//! The OCCT view's navigation cube: its 26 side elements (in the order
//! 0, 3, 1, 4, 2, 5, 6, ..., 25), the trihedron, the five aspects they are
//! drawn with and the camera rotation of the last drawn frame, against which
//! Pick tests a window point. The view makes the elements in the first frame
//! that draws the cube, draws them, and gives their OpenGL resources back
//! with the context current.
class MOVRIVIEW_EXPORT ModelPrs_OCCViewCube : public ModelPrs_ViewCube
{
public:
    typedef std::array<std::shared_ptr<ModelPrs_OCCViewCubeSide>, THE_VIEW_CUBE_ELEMENT_COUNT> Sides;

    ModelPrs_OCCViewCube();
    ~ModelPrs_OCCViewCube() override;

    void SetStyle (const ModelPrs_ViewCubeStyle& theStyle) override;
    bool SetState (int theState) override;
    bool Pick (const ModelData_Point2d& thePoint) override;
    int  CurrentElement() const override;

    //! Makes the 26 sides and the trihedron, all in state 0 and not built
    //! (no OpenGL call); nothing when they exist.
    void CreateElements();
    bool IsBuilt() const noexcept { return myIsBuilt; }
    void SetBuilt (bool theValue) noexcept { myIsBuilt = theValue; }

    //! The camera's world-view matrix of the last drawn frame (column-major).
    const OpenGl_Mat4& Orientation() const noexcept { return myOrientation; }
    void SetOrientation (const OpenGl_Mat4& theOrientation) noexcept { myOrientation = theOrientation; }

    const Sides& SideElements() const noexcept { return mySides; }
    const std::shared_ptr<ModelPrs_OCCViewCubeTrihedron>& Trihedron() const noexcept { return myTrihedron; }
    const ModelPrs_OCCViewCubeAspects& Aspects() const noexcept { return myAspects; }

    //! Debug builds check that the cube is drawn and picked on one thread,
    //! the first one that does either.
    void CheckThread();

    //! The cube's model-view-projection: diag(1, 1, -1, 1) times the
    //! orientation without its translation.
    OpenGl_Mat4 CubeWorldView() const;
    static OpenGl_Mat4 CubeProjection();

private:
    bool                                           myIsBuilt;
    OpenGl_Mat4                                    myOrientation;
    std::shared_ptr<ModelPrs_OCCViewCubeElement>   myCurrentElement;
    std::shared_ptr<ModelPrs_OCCViewCubeTrihedron> myTrihedron;
    Sides                                          mySides;
    ModelPrs_OCCViewCubeAspects                    myAspects;
    std::thread::id                                myThread;
};

}
}

#endif
