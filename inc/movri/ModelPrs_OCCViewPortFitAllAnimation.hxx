#ifndef _ModelPrs_OCCViewPortFitAllAnimation_HeaderFile
#define _ModelPrs_OCCViewPortFitAllAnimation_HeaderFile

#include <movri/ModelPrs_OCCViewPortAnimation.hxx>

#include <V3d_View.hxx>
#include <gp_XYZ.hxx>

namespace movri {
namespace internal {

//! A fit (all, box or area) in 250 ms: eye, centre and scale move linearly
//! along the eased time; the up vector is left alone.
class MOVRIVIEW_EXPORT ModelPrs_OCCViewPortFitAllAnimation : public ModelPrs_OCCViewPortAnimation
{
public:
    static const int THE_DURATION = 250;

    ModelPrs_OCCViewPortFitAllAnimation (const Handle(V3d_View)& theView, const gp_XYZ& theEye, const gp_XYZ& theEyeChange,
                                         double theScale, double theScaleChange,
                                         const gp_XYZ& theCentre, const gp_XYZ& theCentreChange);

    bool IsFit() const override { return true; }
    void Step() override;

private:
    Handle(V3d_View) myView;
    gp_XYZ           myEye;
    gp_XYZ           myEyeChange;
    double           myScale;
    double           myScaleChange;
    gp_XYZ           myCentre;
    gp_XYZ           myCentreChange;
};

}
}

#endif
