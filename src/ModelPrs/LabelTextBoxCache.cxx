/*
 * Measures a label's text with its font and carries the box, points and curves from the label's
 * own 2D frame to drawing-plane coordinates. CachedLabelTextBox takes the box from LabelTextBox
 * and moves it with FrameTransformation, which the ToLabelFrame overloads also use. Both boxes
 * live in the caller's record, where an infinite box means it still has to be computed. The label
 * is held weakly, so each use locks it first.
 */
#include "LabelTextBoxCache.hxx"

#include "BRepFontCache.hxx"
#include "ModelPrs_FontRegistration.hxx"

#include <movri/TextAlgo_Text.hxx>
#include <movri/core/Base_String.hxx>
#include <movri/core/ModelData_Transformation2d.hxx>

#include <Font_Rect.hxx>
#include <gp.hxx>
#include <gp_Trsf2d.hxx>

#include <cfloat>
#include <cmath>
#include <mutex>

namespace movri {
namespace internal {

namespace {

bool IsFinite (const gp_XYZ& theXYZ)
{
    return std::isfinite (theXYZ.X()) && std::isfinite (theXYZ.Y()) && std::isfinite (theXYZ.Z());
}

//! Share of the font's layout box taken as the text's box.
constexpr double THE_TEXT_BOX_FACTOR = 0.975;

//! Drawing-plane coordinates of the label's 2D frame; false when the frame is undefined.
bool FrameTransformation (const ModelPrs_LabelData& theLabel, ModelData_Transformation2d& theTrsf)
{
    gp_Ax2d aFrame;
    if (!LabelFrame2d (theLabel, aFrame)) {
        return false;
    }
    gp_Trsf2d aTrsf;
    // Maps coordinates given in aFrame to the plane's own axes; swapping the arguments would give
    // the inverse. With origin (10, 5) and X axis (0, 1), the point (2, 0) becomes (10, 7).
    aTrsf.SetTransformation (aFrame, gp::OX2d());
    theTrsf = ModelData_Transformation2d (aTrsf);
    return true;
}

}

bool LabelFrame (const ModelPrs_LabelData& theLabel, gp_Ax3& theFrame)
{
    const gp_Ax3 aPlane = theLabel.plane.IsNull() ? gp_Ax3() : theLabel.plane.Pln().Position();
    const gp_Dir& aNormal = aPlane.Direction();
    const gp_XYZ aTextDirection = theLabel.textDirection.XYZ();
    // Finiteness is tested first because a comparison with NaN is false and would slip past the
    // parallel test. The cross product is also zero for a direction without length, so gp_Dir and
    // gp_Ax3 below do not get input they would throw on. On false, theFrame is unchanged.
    if (!IsFinite (aTextDirection) || !IsFinite (theLabel.position.ToOCC().XYZ()) || !IsFinite (aPlane.Location().XYZ())
        || aNormal.XYZ().Crossed (aTextDirection).Modulus() <= gp::Resolution()) {
        return false;
    }
    theFrame = gp_Ax3 (theLabel.position.ToOCC(), aNormal, gp_Dir (aTextDirection));
    return true;
}

bool LabelFrame2d (const ModelPrs_LabelData& theLabel, gp_Ax2d& theFrame)
{
    const gp_XY aDirection (theLabel.textDirection.X(), theLabel.textDirection.Y());
    // Only x and y count, so a text direction along Z has no length here and is refused. A NaN
    // length fails the first comparison, an infinite one the second.
    if (!(aDirection.Modulus() > gp::Resolution()) || !std::isfinite (aDirection.Modulus())
        || !std::isfinite (theLabel.position.X()) || !std::isfinite (theLabel.position.Y())) {
        return false;
    }
    theFrame = gp_Ax2d (gp_Pnt2d (theLabel.position.X(), theLabel.position.Y()), gp_Dir2d (aDirection));
    return true;
}

ModelData_Box2d LabelTextBox (LabelTextBoxCache& theCache)
{
    const std::shared_ptr<ModelPrs_LabelData> aLabel = theCache.label.lock();
    if (!aLabel) {
        return ModelData_Box2d();
    }
    // Changing the text, font or justification of the label does not refresh this box; it must be
    // reset to infinite by hand.
    if (!theCache.textBox.IsInfinite()) {
        return theCache.textBox;
    }
    const Handle(StdPrs_BRepFont) aFont =
        BRepFontCache::Instance().FindOrCreate (Base_String (aLabel->fontName), aLabel->textProperties.FontSize());
    if (aFont.IsNull()) {
        return ModelData_Box2d();
    }
    const TextAlgo_Text::Alignment anAlignment = TextAlgo_Text::ConvertAlignment (aLabel->textProperties.Justification());
    ModelData_Box2d aBox;
    double aScale = 0.;
    {
        // The font's mutex is taken before the font manager's. Code that needs both must keep this
        // order, or two threads could each wait for the other. The block ends before the scaling,
        // so neither lock is held longer than the font is read.
        Standard_Mutex::Sentry aFontLock (aFont->Mutex());
        // Layout may look for fallback fonts in OCCT's font manager.
        std::lock_guard<std::recursive_mutex> aManagerLock (ModelPrs_FontRegistration::FontManagerMutex());
        const Font_Rect aRect = aFont->FTFont()->BoundingBox (NCollection_String (aLabel->text.ToUTF8().c_str()),
                                                              anAlignment.first, anAlignment.second);
        aBox.Add (ModelData_Point2d (aRect.Left, aRect.Bottom));
        aBox.Add (ModelData_Point2d (aRect.Right, aRect.Top));
        aScale = aFont->Scale();
    }
    // Brings the layout box to model units: a rectangle 100 wide and 20 high at scale 0.05 becomes
    // 5 by 1, and the factor below makes it 4.875 by 0.975. Without a positive scale the box keeps
    // the font's units.
    if (aScale > DBL_MIN) {
        gp_Trsf2d aScaling;
        aScaling.SetScale (gp::Origin2d(), aScale);
        aBox.Transform (ModelData_Transformation2d (aScaling));
    }
    theCache.textBox = aBox * THE_TEXT_BOX_FACTOR;
    return theCache.textBox;
}

ModelData_Box2d CachedLabelTextBox (LabelTextBoxCache& theCache)
{
    if (!theCache.labelBox.IsInfinite()) {
        return theCache.labelBox;
    }
    const ModelData_Box2d aTextBox = LabelTextBox (theCache);
    const std::shared_ptr<ModelPrs_LabelData> aLabel = theCache.label.lock();
    ModelData_Transformation2d aTrsf;
    if (!aLabel || !FrameTransformation (*aLabel, aTrsf)) {
        return ModelData_Box2d();
    }
    theCache.labelBox = aTextBox.Transformed (aTrsf);
    return theCache.labelBox;
}

// The result (0, 0) on failure looks like a real point, so a caller that must tell them apart has
// to check the label and LabelFrame2d itself.
ModelData_Point2d ToLabelFrame (const LabelTextBoxCache& theCache, const ModelData_Point2d& thePoint)
{
    const std::shared_ptr<ModelPrs_LabelData> aLabel = theCache.label.lock();
    ModelData_Transformation2d aTrsf;
    if (!aLabel || !FrameTransformation (*aLabel, aTrsf)) {
        return ModelData_Point2d();
    }
    return thePoint.Transformed (aTrsf);
}

ModelData_Curve2d ToLabelFrame (const LabelTextBoxCache& theCache, const ModelData_Curve2d& theCurve)
{
    const std::shared_ptr<ModelPrs_LabelData> aLabel = theCache.label.lock();
    ModelData_Transformation2d aTrsf;
    if (!aLabel || !FrameTransformation (*aLabel, aTrsf)) {
        return ModelData_Curve2d();
    }
    // Transformed gives a new curve, so theCurve stays in the label's frame and can be used again.
    return theCurve.Transformed (aTrsf);
}

}
}
