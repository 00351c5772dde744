/*
 * An AIS shape for an outline that remembers the section it was last built for. The caller asks
 * ChangeSection first and swaps the face through ReplaceShape only if the section differs.
 * ReplaceShape and Compute take the same lock, so a presentation is not computed from a shape that
 * is being swapped.
 */
#include <movri/ModelPrs_OCCClippingShape.hxx>

#include <Precision.hxx>

#include <cmath>
#include <mutex>

namespace movri {
namespace internal {

ModelPrs_OCCClippingShape::~ModelPrs_OCCClippingShape() = default;

void ModelPrs_OCCClippingShape::ReplaceShape (const TopoDS_Shape& theShape)
{
    std::lock_guard<ModelPrs_SpinLock> aLock (myLock);
    SetShape (theShape);
}

// Compares with the last recorded section and records only a different one, so small steps add up.
// With a tolerance of 1e-7, a shift of 0.6e-7 is ignored, but a second one makes 1.2e-7 and
// counts.
bool ModelPrs_OCCClippingShape::ChangeSection (const Section& theSection)
{
    const double aLength = Precision::Confusion();
    const double anAngle = Precision::Angular();
    // IsParallel also accepts opposite directions, so the positive scalar product is needed to
    // notice a flipped normal.
    const bool isSame = myHasSection
        && mySection.Frame.Location().Distance (theSection.Frame.Location()) <= aLength
        && mySection.Frame.Direction().IsParallel (theSection.Frame.Direction(), anAngle)
        && mySection.Frame.Direction().Dot (theSection.Frame.Direction()) > 0.0
        && mySection.Frame.XDirection().Angle (theSection.Frame.XDirection()) <= anAngle
        && std::abs (mySection.UMin - theSection.UMin) <= aLength && std::abs (mySection.UMax - theSection.UMax) <= aLength
        && std::abs (mySection.VMin - theSection.VMin) <= aLength && std::abs (mySection.VMax - theSection.VMax) <= aLength;
    if (isSame) {
        return false;
    }
    mySection = theSection;
    myHasSection = true;
    return true;
}

void ModelPrs_OCCClippingShape::Compute (const Handle(PrsMgr_PresentationManager)& theManager,
                                         const Handle(Prs3d_Presentation)& thePrs, const Standard_Integer theMode)
{
    std::lock_guard<ModelPrs_SpinLock> aLock (myLock);
    AIS_Shape::Compute (theManager, thePrs, theMode);
}

void ModelPrs_OCCClippingShape::computeHLR (const Handle(Graphic3d_Camera)& theProjector, const Handle(TopLoc_Datum3D)& theTrsf,
                                            const Handle(Prs3d_Presentation)& thePrs)
{
    AIS_Shape::computeHLR (theProjector, theTrsf, thePrs);
}

}
}
