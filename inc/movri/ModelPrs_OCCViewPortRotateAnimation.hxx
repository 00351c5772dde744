#ifndef _ModelPrs_OCCViewPortRotateAnimation_HeaderFile
#define _ModelPrs_OCCViewPortRotateAnimation_HeaderFile

#include <movri/ModelPrs_OCCViewPortAnimation.hxx>

#include <V3d_View.hxx>
#include <gp_Ax3.hxx>
#include <gp_XYZ.hxx>

namespace movri {
namespace internal {

//! An orientation or camera change in 312 ms: the eye orbits the start centre
//! on a sphere (eased), the up vector turns on the unit sphere linearly in
//! time, leaving the straight path by up to pi / 8 half-way when tilted; the
//! centre and scale move linearly along the eased time.
class MOVRIVIEW_EXPORT ModelPrs_OCCViewPortRotateAnimation : public ModelPrs_OCCViewPortAnimation
{
public:
    static const int THE_DURATION = 312;

    //! Spherical coordinates: radius, longitude, latitude (radians).
    struct Spherical
    {
        double myRadius = 1.0;
        double myLongitude = 0.0;
        double myLatitude = 0.0;
    };

    ModelPrs_OCCViewPortRotateAnimation (const Handle(V3d_View)& theView, bool theTilt,
                                         double theScale, double theScaleChange,
                                         const gp_XYZ& theCentre, const gp_XYZ& theCentreChange,
                                         const Spherical& theEye, const Spherical& theEyeChange,
                                         const Spherical& theUp, const Spherical& theUpChange,
                                         const gp_Ax3& theEyeFrame);

    bool IsFit() const override { return false; }
    void Step() override;

    bool IsTilted() const noexcept { return myTilt; }

private:
    bool             myTilt;
    Handle(V3d_View) myView;
    double           myScale;
    double           myScaleChange;
    gp_XYZ           myCentre;
    gp_XYZ           myCentreChange;
    Spherical        myEye;
    Spherical        myEyeChange;
    Spherical        myUp;
    Spherical        myUpChange;
    gp_Ax3           myEyeFrame;
    gp_Ax3           myUpFrame;
};

}
}

#endif
