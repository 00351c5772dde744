#ifndef _ModelPrs_OCCViewPortAnimationData_HeaderFile
#define _ModelPrs_OCCViewPortAnimationData_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <V3d_View.hxx>
#include <gp_XYZ.hxx>

#include <memory>

namespace movri {
namespace internal {

class ModelPrs_OCCViewPortAnimation;

//! A queued request for an animated camera move. MakeAnimation is called
//! when the request reaches the front of the view port's queue, so the move
//! starts from the camera of that moment; it leaves the camera as it found it.
class MOVRIVIEW_EXPORT ModelPrs_OCCViewPortAnimationData
{
public:
    virtual ~ModelPrs_OCCViewPortAnimationData();

    //! The animation, or empty when the request would not change the camera.
    virtual std::shared_ptr<ModelPrs_OCCViewPortAnimation> MakeAnimation (const Handle(V3d_View)& theView) const = 0;

    //! Fits theView to what it shows with theMargin, as V3d_View::FitAll
    //! does, without updating it. What shows no extent (a lone point), where
    //! OCCT leaves the camera as it is, is brought to the middle, the scale kept.
    static void FitAll (const Handle(V3d_View)& theView, double theMargin);

protected:
    //! The fit animation from the current camera to the camera theFit makes;
    //! empty when eye, centre and scale all move by less than 1e-7.
    template <typename Fit>
    static std::shared_ptr<ModelPrs_OCCViewPortAnimation> MakeFitAnimation (const Handle(V3d_View)& theView, Fit theFit);

    //! The orbit from the current camera (eye, centre, up, scale) to the target.
    static std::shared_ptr<ModelPrs_OCCViewPortAnimation> MakeOrbit (const Handle(V3d_View)& theView,
                                                                     const gp_XYZ& theEye0, const gp_XYZ& theCentre0,
                                                                     const gp_XYZ& theUp0, double theScale0,
                                                                     const gp_XYZ& theEye1, const gp_XYZ& theCentre1,
                                                                     const gp_XYZ& theUp1, double theScale1);

    static std::shared_ptr<ModelPrs_OCCViewPortAnimation> MakeFit (const Handle(V3d_View)& theView,
                                                                   const gp_XYZ& theEye0, const gp_XYZ& theCentre0, double theScale0,
                                                                   const gp_XYZ& theEye1, const gp_XYZ& theCentre1, double theScale1);
};

template <typename Fit>
std::shared_ptr<ModelPrs_OCCViewPortAnimation> ModelPrs_OCCViewPortAnimationData::MakeFitAnimation (
    const Handle(V3d_View)& theView, Fit theFit)
{
    const Handle(Graphic3d_Camera)& aCamera = theView->Camera();
    const gp_XYZ anEye0 = aCamera->Eye().XYZ();
    const gp_XYZ aCentre0 = aCamera->Center().XYZ();
    const double aScale0 = aCamera->Scale();
    theFit();
    const gp_XYZ anEye1 = aCamera->Eye().XYZ();
    const gp_XYZ aCentre1 = aCamera->Center().XYZ();
    const double aScale1 = aCamera->Scale();
    aCamera->SetEyeAndCenter (gp_Pnt (anEye0), gp_Pnt (aCentre0));
    aCamera->SetScale (aScale0);
    return MakeFit (theView, anEye0, aCentre0, aScale0, anEye1, aCentre1, aScale1);
}

}
}

#endif
