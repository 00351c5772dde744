// One axis of the stand-alone gizmo: its arrow, its ring and their value labels.

#include <movri/ModelPrs_AISManipulator.hxx>

#include "LabelTextBoxCache.hxx"
#include "ModelPrs_FontRegistration.hxx"

#include <movri/ModelPrs_BRepRepresentationHelper.hxx>
#include <movri/ModelPrs_OCCTextInteractiveObjectBuilder.hxx>

#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Prs3d_DimensionAspect.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <TopLoc_Location.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>

#include <boost/math/special_functions/trunc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

namespace movri {
namespace internal {

namespace {

constexpr float  THE_COMPUTED_ARROW_LENGTH = 70.f;  // the arrow's length once computed
constexpr double THE_ARROW_OFFSET = 150.0;          // the arrow starts this far from the centre
constexpr double THE_HEAD_LENGTH = 20.0;            // each head reaches this far back along the axis
constexpr double THE_HEAD_HALF_WIDTH = 15.0;        // and this far to each side
constexpr double THE_ACTIVE_LINE_WIDTH = 3.0;
constexpr double THE_LINE_WIDTH = 2.0;
constexpr double THE_RING_GAP = 30.0;               // ring point beyond the arrow's end
constexpr double THE_HANDLE_OFFSET = 6.0;           // sensitive point beyond the ring point
constexpr double THE_MARKER_DEPTH = 12.0;           // the marker's base lies this far beyond the ring point
constexpr double THE_MARKER_HALF_WIDTH = 20.0;
constexpr double THE_SHORT_ARC_WIDTH = 10.0;
// The ring point is at 150 + 70 + 30 = 250, so the radius comes to 245, the figure
// THE_SECTOR_RADIUS has in the ruler. The two have to agree for the protractor to reach the ring.
constexpr double THE_RING_INSET = 5.0;              // the ring's radius is the ring point's distance less this
constexpr double THE_ARC_STEP = 0.1;
constexpr double THE_LABEL_MIDDLE = 185.0;          // middle of the shaft
constexpr double THE_LABEL_SIDE = -20.0;            // the translation label sits this far to the side
constexpr double THE_ROTATION_LABEL_DISTANCE = 270.0;
constexpr float  THE_LABEL_FONT_SIZE = 25.f;
constexpr double THE_LABEL_MARGIN = 0.1;            // of the font size, around the text's box
constexpr double THE_TEXT_2D_HEIGHT = 16.0;         // text aspect height when the text is not 3D

//! An axis-aligned point moved by theLength along its non-zero coordinate (X
//! when not 0, else Y, else Z).
gp_XYZ alongNonZero (const gp_XYZ& theXYZ, double theLength)
{
    // Only one coordinate moves, and the length is added as it is: 150 becomes 220 for a length of
    // 70, whereas a negative coordinate would move towards 0. The origin comes back unchanged.
    gp_XYZ aResult = theXYZ;
    if (theXYZ.X() != 0.0) {
        aResult.SetX (theXYZ.X() + theLength);
    } else if (theXYZ.Y() != 0.0) {
        aResult.SetY (theXYZ.Y() + theLength);
    } else if (theXYZ.Z() != 0.0) {
        aResult.SetZ (theXYZ.Z() + theLength);
    }
    return aResult;
}

//! Side direction of an arrow's heads: Y for the X axis, Z for Y, X for Z.
gp_Dir arrowSide (const gp_Dir& theReference)
{
    if (theReference.X() != 0.0) {
        return gp::DY();
    }
    if (theReference.Y() != 0.0) {
        return gp::DZ();
    }
    return gp::DX();
}

//! Side direction of the ring marker at a point on one coordinate axis: Y on
//! X, Z on Y, X on Z.
gp_Dir ringSide (const gp_Pnt& thePoint)
{
    if (thePoint.X() != 0.0) {
        return gp::DY();
    }
    if (thePoint.Y() != 0.0) {
        return gp::DZ();
    }
    return gp::DX();
}

//! Third direction of an arc through a point on one coordinate axis, tested in
//! the order Y, Z, X: Z on Y, X on Z, Y on X.
gp_Dir arcThird (const gp_Pnt& thePoint)
{
    if (thePoint.Y() != 0.0) {
        return gp::DZ();
    }
    if (thePoint.Z() != 0.0) {
        return gp::DX();
    }
    return gp::DY();
}

//! A new group's aspect: a plain line aspect of one colour and width.
Handle(Graphic3d_AspectLine3d) lineAspect (const Quantity_Color& theColor, double theWidth)
{
    Handle(Graphic3d_AspectLine3d) anAspect = new Graphic3d_AspectLine3d();
    anAspect->SetColor (theColor);
    anAspect->SetWidth (static_cast<float> (theWidth));
    return anAspect;
}

//! The structure of one highlight: made when missing, else emptied.
void resetHighlight (Handle(Graphic3d_Structure)& theStructure, const Handle(PrsMgr_PresentationManager)& thePrsMgr)
{
    // The structure is reused between computations; without Clear each one would add its arrays to
    // the old ones.
    if (theStructure.IsNull()) {
        theStructure = new Graphic3d_Structure (thePrsMgr->StructureManager());
    } else {
        theStructure->Clear();
    }
}

//! An OCCT colour from a host colour's red, green and blue read as sRGB (clamped to 0..1).
Quantity_Color fromSRGB (const ModelData_Color& theColor)
{
    // The test for finite values comes first, since clamp passes NaN through and Quantity_Color
    // rejects components outside 0 to 1. Infinity ends as 0, not 1.
    const auto aClamped = [] (float theValue) { return std::isfinite (theValue) ? std::clamp (theValue, 0.f, 1.f) : 0.f; };
    return Quantity_Color (aClamped (theColor.R()), aClamped (theColor.G()), aClamped (theColor.B()), Quantity_TOC_sRGB);
}

//! Puts the front colour of a shading aspect back on both sides when it goes.
class ShadingColorSaver
{
public:
    explicit ShadingColorSaver (const Handle(Prs3d_ShadingAspect)& theAspect)
        : myAspect (theAspect), myColor (theAspect->Color (Aspect_TOFM_FRONT_SIDE))
    {}
    ~ShadingColorSaver() { myAspect->SetColor (myColor, Aspect_TOFM_BOTH_SIDE); }
    // A copy would restore the colour a second time when it goes, so copying is off.
    ShadingColorSaver (const ShadingColorSaver&) = delete;
    ShadingColorSaver& operator= (const ShadingColorSaver&) = delete;

private:
    Handle(Prs3d_ShadingAspect) myAspect;
    Quantity_Color              myColor;
};

}

// Both parts start enabled, inactive and in the first colour. The geometry below is built from
// myReferenceAxis, while myCurrentAxis merely starts out equal to it.
ModelPrs_AISManipulator::Axis::Axis (const gp_Ax1& theAxis, const Quantity_Color& theColor1, const Quantity_Color& theColor2)
    : myReferenceAxis (theAxis),
      myCurrentAxis (theAxis),
      myColor1 (theColor1),
      myColor2 (theColor2),
      myRingHandlePoint (0.0, 0.0, 0.0),
      myTranslationValue (0.f),
      myRotationValue (0.f),
      myHasTranslation (true),
      myHasRotation (true),
      myTranslationFirstColor (true),
      myRotationFirstColor (true),
      myRotationActive (false),
      myTranslationActive (false)
{}

std::string ModelPrs_AISManipulator::Axis::TranslationLabelText (float theValue)
{
    const float aTenths = boost::math::trunc (theValue * 10.f) / 10.f;
    char aBuffer[64];
    std::snprintf (aBuffer, sizeof (aBuffer), "%f", static_cast<double> (std::fabs (aTenths)));
    return aBuffer;
}

std::string ModelPrs_AISManipulator::Axis::RotationLabelText (float theValue)
{
    const float aWhole = boost::math::trunc (theValue);
    char aBuffer[64];
    // The fraction is gone but the sign stays. Truncating -0.4 gives minus zero, which would print
    // as -0, so a zero of either sign is replaced by a plain one.
    std::snprintf (aBuffer, sizeof (aBuffer), "%.0f", static_cast<double> (aWhole == 0.f ? 0.f : aWhole));
    return aBuffer;
}

// Puts the label near the shaft's middle, off to one side and a quarter of the font size back: X
// with size 25 gives (185 - 6.25, -20, 0) = (178.75, -20, 0). The reference has to lie along a
// coordinate axis.
gp_Pnt ModelPrs_AISManipulator::Axis::TranslationLabelPosition (const gp_Dir& theReference, double theFontSize)
{
    gp_XYZ aBase = theReference.XYZ() * THE_LABEL_MIDDLE;
    if (theReference.X() != 0.0) {
        aBase.SetY (THE_LABEL_SIDE);
    } else if (theReference.Y() != 0.0) {
        aBase.SetZ (THE_LABEL_SIDE);
    } else {
        aBase.SetX (THE_LABEL_SIDE);
    }
    return gp_Pnt (aBase - theReference.XYZ() * (theFontSize / 4.0));
}

// Picks the next axis in the cycle as the one the ring's handle sits on. The tolerances are zero,
// so a direction that is slightly off or reversed matches none of the three and falls through to
// Z.
gp_Dir ModelPrs_AISManipulator::Axis::HandleDirection (const gp_Ax1& theReference)
{
    if (theReference.IsCoaxial (gp::OX(), 0.0, 0.0)) {
        return gp::DY();
    }
    if (theReference.IsCoaxial (gp::OY(), 0.0, 0.0)) {
        return gp::DZ();
    }
    if (theReference.IsCoaxial (gp::OZ(), 0.0, 0.0)) {
        return gp::DX();
    }
    return gp::DZ();
}

gp_Pnt ModelPrs_AISManipulator::Axis::RotationLabelPosition (const gp_Dir& theReference, double theFontSize)
{
    const gp_Dir aHandle = HandleDirection (gp_Ax1 (gp::Origin(), theReference));
    // the text runs along the ring's side direction at the handle
    const gp_Dir aText = ringSide (gp_Pnt (aHandle.XYZ()));
    // For the X axis the handle is Y and the text runs along Z, which gives (0, 270, 0) - (0, 0,
    // 6.25) = (0, 270, -6.25).
    return gp_Pnt (aHandle.XYZ() * THE_ROTATION_LABEL_DISTANCE - aText.XYZ() * (theFontSize / 4.0));
}

void ModelPrs_AISManipulator::Axis::Compute (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                             const Handle(Prs3d_Presentation)&         thePrs,
                                             const Handle(Prs3d_Drawer)&               theDrawer)
{
    // The arrow comes first because computeTranslation sets myArrow.Length, from which
    // computeRotation places the ring. With the arrow switched off, the ring uses whatever length
    // was there before.
    if (myHasTranslation) {
        computeTranslation (thePrsMgr, thePrs, theDrawer);
    }
    if (myHasRotation) {
        computeRotation (thePrsMgr, thePrs, theDrawer);
    }
}

void ModelPrs_AISManipulator::Axis::computeTranslation (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                                        const Handle(Prs3d_Presentation)&         thePrs,
                                                        const Handle(Prs3d_Drawer)&               theDrawer)
{
    myTranslationGroup = thePrs->NewGroup();
    myTranslationGroup->SetGroupPrimitivesAspect (theDrawer->ShadingAspect()->Aspect());
    const Handle(Graphic3d_AspectLine3d) anAspect = lineAspect (myTranslationFirstColor ? myColor1 : myColor2,
                                                                myTranslationActive ? THE_ACTIVE_LINE_WIDTH : THE_LINE_WIDTH);
    myTranslationGroup->SetGroupPrimitivesAspect (anAspect);

    myArrow.Length = THE_COMPUTED_ARROW_LENGTH;
    myArrow.Start = gp_Pnt (myReferenceAxis.Direction().XYZ() * THE_ARROW_OFFSET);
    buildArrow();
    for (const Handle(Graphic3d_ArrayOfPrimitives)& anArray : myArrow.Arrays) {
        myTranslationGroup->AddPrimitiveArray (anArray, Standard_True);
    }

    resetHighlight (myTranslationHighlight, thePrsMgr);
    Handle(Graphic3d_Group) aHighlightGroup = myTranslationHighlight->CurrentGroup();
    aHighlightGroup->SetGroupPrimitivesAspect (anAspect);
    // The highlight structure shares its arrays with the normal group, so both draw the same
    // vertices and one set is built.
    for (const Handle(Graphic3d_ArrayOfPrimitives)& anArray : myArrow.Arrays) {
        aHighlightGroup->AddPrimitiveArray (anArray);
    }

    if (myTranslationActive) {
        // the label lies in the plane of the arrow's heads, seen from the side opposite their opening
        const gp_Dir& aReference = myReferenceAxis.Direction();
        const gp_Dir  aNormal = aReference.X() != 0.0 ? -gp::DZ() : (aReference.Y() != 0.0 ? -gp::DX() : -gp::DY());
        showLabel (thePrs, theDrawer, TranslationLabelText (myTranslationValue),
                   TranslationLabelPosition (aReference, THE_LABEL_FONT_SIZE), aReference,
                   gp_Ax1 (myReferenceAxis.Location(), aNormal));
    }
}

void ModelPrs_AISManipulator::Axis::computeRotation (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                                     const Handle(Prs3d_Presentation)&         thePrs,
                                                     const Handle(Prs3d_Drawer)&               theDrawer)
{
    const Quantity_Color& aColor = myRotationFirstColor ? myColor1 : myColor2;
    myRotationGroup = thePrs->NewGroup();
    // A copy of the drawer's aspect, so that the axis colour set on its materials and interiors
    // does not reach other parts drawn with the same drawer.
    Handle(Graphic3d_AspectFillArea3d) aFill = new Graphic3d_AspectFillArea3d (*theDrawer->ShadingAspect()->Aspect());
    Graphic3d_MaterialAspect aFront = aFill->FrontMaterial();
    aFront.SetColor (aColor);
    aFill->SetFrontMaterial (aFront);
    Graphic3d_MaterialAspect aBack = aFill->BackMaterial();
    aBack.SetColor (aColor);
    aFill->SetBackMaterial (aBack);
    aFill->SetInteriorColor (aColor);
    aFill->SetBackInteriorColor (aColor);
    myRotationGroup->SetGroupPrimitivesAspect (aFill);

    const gp_Dir aHandle = HandleDirection (myReferenceAxis);
    const double anArrowEnd = static_cast<double> (myArrow.Length) + THE_ARROW_OFFSET;
    // With the computed arrow its end is at 70 + 150 = 220, the ring point at 250 and the
    // sensitive point at 256. Point must be set before buildRing, which takes the radius and the
    // marker's tip from it.
    myRing.Point = gp_Pnt (aHandle.XYZ() * (anArrowEnd + THE_RING_GAP));
    buildRing (aHandle);
    myRingHandlePoint = gp_Pnt (aHandle.XYZ() * (anArrowEnd + THE_RING_GAP + THE_HANDLE_OFFSET));

    // The indices follow the order in which buildRing pushes the arrays: marker, short arc, whole
    // circle. A change there has to be repeated here.
    const Handle(Graphic3d_ArrayOfPrimitives)& aMarker = myRing.Arrays[0];
    const Handle(Graphic3d_ArrayOfPrimitives)& aShortArc = myRing.Arrays[1];
    const Handle(Graphic3d_ArrayOfPrimitives)& aCircle = myRing.Arrays[2];
    myRotationGroup->AddPrimitiveArray (aMarker);

    resetHighlight (myRotationHighlight, thePrsMgr);
    Handle(Graphic3d_Group) aHighlightGroup = myRotationHighlight->CurrentGroup();
    aHighlightGroup->AddPrimitiveArray (aMarker);

    // While a rotation is active the short arc is left out of both the group and the highlight, so
    // the group keeps only the marker.
    if (!myRotationActive) {
        myRotationGroup->SetGroupPrimitivesAspect (lineAspect (aColor, THE_LINE_WIDTH));
        myRotationGroup->AddPrimitiveArray (aShortArc);
        aHighlightGroup->AddPrimitiveArray (aShortArc);
    }
    // the whole ring shows only while the part is highlighted
    aHighlightGroup->AddPrimitiveArray (aCircle);

    if (myRotationActive) {
        const gp_Dir& aReference = myReferenceAxis.Direction();
        showLabel (thePrs, theDrawer, RotationLabelText (myRotationValue),
                   RotationLabelPosition (aReference, THE_LABEL_FONT_SIZE), ringSide (gp_Pnt (aHandle.XYZ())),
                   gp_Ax1 (myReferenceAxis.Location(), aReference.Reversed()));
    }
}

// Turns one value into a label and draws it. The text is drawn as a shaded shape, so its colour
// goes into the shading aspect for the length of the call. The order matters: SetLabels fills the
// lists that setTextAspect and drawLabel then read.
void ModelPrs_AISManipulator::Axis::showLabel (const Handle(Prs3d_Presentation)& thePrs, const Handle(Prs3d_Drawer)& theDrawer,
                                               const std::string& theText, const gp_Pnt& thePosition,
                                               const gp_Dir& theTextDirection, const gp_Ax1& thePlane)
{
    ModelPrs_LabelData aLabel;
    aLabel.text = Base_UTF16String (theText);
    aLabel.position = ModelData_Point (thePosition);
    aLabel.textDirection = ModelData_Direction (theTextDirection);
    aLabel.textProperties.SetFontSize (THE_LABEL_FONT_SIZE);
    double aRed = 0.0, aGreen = 0.0, aBlue = 0.0;
    theDrawer->TextAspect()->Aspect()->Color().Values (aRed, aGreen, aBlue, Quantity_TOC_sRGB);
    aLabel.color = ModelData_Color (static_cast<float> (aRed), static_cast<float> (aGreen), static_cast<float> (aBlue), 1.f);
    SetLabels (std::vector<ModelPrs_LabelData> { aLabel });

    // Has to exist before the colour is changed; it puts the old one back on leaving the method,
    // also when the drawing throws.
    const ShadingColorSaver aSaver (theDrawer->ShadingAspect());
    theDrawer->ShadingAspect()->SetColor (fromSRGB (aLabel.color), Aspect_TOFM_BOTH_SIDE);
    setTextAspect (theDrawer);
    drawLabel (thePrs, myLabels.front(), theDrawer, thePlane);
}

void ModelPrs_AISManipulator::Axis::SetLabels (const std::vector<ModelPrs_LabelData>& theLabels)
{
    // a host that drives its own context may have no scene, which would have registered the fonts
    static const bool THE_FONTS_REGISTERED = (ModelPrs_FontRegistration::RegisterEmbeddedFonts(), true);
    (void) THE_FONTS_REGISTERED;

    // The three lists run in parallel: entry i of the shapes and of the extents belongs to label
    // i, so they are rebuilt together.
    myLabels = theLabels;
    myTextShapes.clear();
    myTextExtents.clear();
    for (const ModelPrs_LabelData& aLabel : myLabels) {
        // the text as laid out at the origin in the XOY plane, before any placement
        const std::shared_ptr<ModelPrs_LabelData> aLaidOut = std::make_shared<ModelPrs_LabelData> (aLabel);
        // The changes go to a copy, so the entry in myLabels keeps the position and direction that
        // drawLabel needs.
        aLaidOut->position = ModelData_Point();
        aLaidOut->textDirection = ModelData_Direction::XDir();
        aLaidOut->plane = ModelPrs_LabelData().plane;
        ModelPrs_OCCTextInteractiveObjectBuilder aBuilder;
        // A text that cannot be built leaves a null shape, which keeps the lists aligned and makes
        // drawLabel return early. Only the builder's first shape is kept.
        myTextShapes.push_back (aBuilder.PrecomputeText (aLaidOut) ? aBuilder.Shapes().front().ToOCC() : TopoDS_Shape());

        LabelTextBoxCache aCache;
        aCache.label = aLaidOut;
        const ModelData_Box2d aBox = LabelTextBox (aCache);
        // An infinite box has no usable size, so it counts as 0 and the label is then offset by
        // its margin alone.
        myTextExtents.push_back (aBox.IsInfinite() ? std::make_pair (0.0, 0.0)
                                                   : std::make_pair (aBox.XMax() - aBox.XMin(), aBox.YMax() - aBox.YMin()));
    }
}

void ModelPrs_AISManipulator::Axis::setTextAspect (const Handle(Prs3d_Drawer)& theDrawer)
{
    if (myLabels.empty()) {
        return;
    }
    const ModelPrs_LabelData& aLabel = myLabels.front();
    // an aspect of the gizmo's own: the context's default must not change
    if (!theDrawer->HasOwnDimensionAspect()) {
        theDrawer->SetDimensionAspect (new Prs3d_DimensionAspect());
    }
    const Handle(Prs3d_DimensionAspect)& anAspect = theDrawer->DimensionAspect();
    anAspect->MakeText3d (aLabel.isText3d);
    anAspect->TextAspect()->SetColor (fromSRGB (aLabel.color));
    const float aSize = aLabel.textProperties.FontSize();
    // Flat text takes the fixed height. For 3D text a font size of 0 or less leaves the height
    // that the aspect already has.
    if (!aLabel.isText3d) {
        anAspect->TextAspect()->SetHeight (THE_TEXT_2D_HEIGHT);
    } else if (aSize > 0.f) {
        anAspect->TextAspect()->SetHeight (aSize);
    }
}

// Lays a text out in the plane normal to thePlane, with the frame's X axis pointing against the
// text direction. Shape and size come from the front of the lists whatever label is passed, so
// theLabel has to be the first one.
void ModelPrs_AISManipulator::Axis::drawLabel (const Handle(Prs3d_Presentation)& thePrs, const ModelPrs_LabelData& theLabel,
                                               const Handle(Prs3d_Drawer)& theDrawer, const gp_Ax1& thePlane)
{
    const Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
    if (myTextShapes.empty() || myTextShapes.front().IsNull()) {
        return;
    }
    const double aMargin = THE_LABEL_MARGIN * theLabel.textProperties.FontSize();
    const double aWidth = myTextExtents.front().first;
    const double aHeight = myTextExtents.front().second;
    gp_XYZ aBack = theLabel.textDirection.XYZ().Reversed();
    if (aBack.Modulus() > std::numeric_limits<double>::min()) {
        aBack.Normalize();
    }
    if (aBack.CrossMagnitude (thePlane.Direction().XYZ()) <= gp::Resolution()) {
        return; // a text direction along the plane's normal gives no frame
    }

    // the centre of the text's box at (-(w/2 + m), -(h/2 + m)) in its own plane
    const TopoDS_Shape& aText = myTextShapes.front();
    Bnd_Box aBox;
    BRepBndLib::AddClose (aText, aBox);
    // A shape without geometry leaves the box void, and Bnd_Box::Get throws on a void box.
    if (aBox.IsVoid()) {
        return;
    }
    double aXmin = 0.0, aYmin = 0.0, aZmin = 0.0, aXmax = 0.0, aYmax = 0.0, aZmax = 0.0;
    aBox.Get (aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
    gp_Trsf aCentring;
    // Moves the box's centre from wherever the layout put it: for a width of 40, a height of 20
    // and a margin of 2.5 it goes to (-22.5, -12.5), so the text spans -42.5 to -2.5 in X and
    // -22.5 to -2.5 in Y.
    aCentring.SetTranslation (gp_Vec (-(aXmin + aXmax) / 2.0 - aWidth / 2.0 - aMargin,
                                      -(aYmin + aYmax) / 2.0 - aHeight / 2.0 - aMargin, 0.0));
    gp_Trsf aPlacement;
    // Takes coordinates in the label's frame to those of the presentation. Parallel directions
    // were turned away above because gp_Ax2 throws on them.
    aPlacement.SetTransformation (gp_Ax3 (gp_Ax2 (theLabel.position.ToOCC(), thePlane.Direction(), gp_Dir (aBack))),
                                  gp_Ax3 (gp::XOY()));
    const gp_Trsf& aLabelTrsf = theLabel.transformation.ToOCC();
    // The moves apply from left to right: centring in the text's own plane, then the placement,
    // then the label's own transformation. In another order the text would turn about a different
    // point.
    const TopoDS_Shape aPlaced = aText.Moved (TopLoc_Location (aCentring)).Moved (TopLoc_Location (aPlacement))
                                     .Moved (TopLoc_Location (aLabelTrsf));

    // The centre of the text's box, taken through the same placement and label transformation as
    // the shape, so that a flip turns the text about its middle instead of moving it away.
    const gp_Pnt anAnchor = gp_Pnt (-(aWidth / 2.0 + aMargin), -(aHeight / 2.0 + aMargin), 0.0)
                                .Transformed (aPlacement).Transformed (aLabelTrsf);
    const gp_Dir aNormal = thePlane.Direction().Transformed (aLabelTrsf);
    const gp_Dir aDirection = gp_Dir (aBack).Transformed (aLabelTrsf);
    // flipped, the text stays readable from either side
    aGroup->SetFlippingOptions (Standard_True, gp_Ax2 (anAnchor, aNormal, aDirection));
    ModelPrs_BRepRepresentationHelper::ComputeShape (aPlaced, theDrawer, thePrs, 1);
    // Flipping is switched off again so that it covers the text alone.
    aGroup->SetFlippingOptions (Standard_False, gp_Ax2());
}

void ModelPrs_AISManipulator::Axis::buildArrow()
{
    myArrow.Arrays.clear();
    const gp_XYZ aR = myReferenceAxis.Direction().XYZ();
    const gp_XYZ aS = arrowSide (myReferenceAxis.Direction()).XYZ();
    const gp_XYZ aP = myArrow.Start.XYZ();
    const gp_XYZ aT = alongNonZero (aP, static_cast<double> (myArrow.Length));

    // Eight vertices in three bounds, a shaft of 2 and two heads of 3; the bounds must add up to
    // the vertices. For X the shaft runs from 150 to 220, one head opens at x = 200 and the other
    // at x = 170, each 15 to either side, so the arrow points both ways.
    Handle(Graphic3d_ArrayOfPolylines) anArray = new Graphic3d_ArrayOfPolylines (8, 3);
    anArray->AddBound (2);
    anArray->AddVertex (gp_Pnt (aP));
    anArray->AddVertex (gp_Pnt (aT));
    anArray->AddBound (3);
    anArray->AddVertex (gp_Pnt (aT - aR * THE_HEAD_LENGTH + aS * THE_HEAD_HALF_WIDTH));
    anArray->AddVertex (gp_Pnt (aT));
    anArray->AddVertex (gp_Pnt (aT - aR * THE_HEAD_LENGTH - aS * THE_HEAD_HALF_WIDTH));
    anArray->AddBound (3);
    anArray->AddVertex (gp_Pnt (aP + aR * THE_HEAD_LENGTH + aS * THE_HEAD_HALF_WIDTH));
    anArray->AddVertex (gp_Pnt (aP));
    anArray->AddVertex (gp_Pnt (aP + aR * THE_HEAD_LENGTH - aS * THE_HEAD_HALF_WIDTH));
    myArrow.Arrays.push_back (anArray);
}

void ModelPrs_AISManipulator::Axis::buildRing (const gp_Dir& theHandleDirection)
{
    myRing.Arrays.clear();
    const gp_XYZ aQ = myRing.Point.XYZ();
    const gp_XYZ aD = theHandleDirection.XYZ();
    const gp_XYZ anE = ringSide (myRing.Point).XYZ();

    // The marker is a triangle with its tip on the ring point at 250 and its base at 262, reaching
    // 20 to each side.
    Handle(Graphic3d_ArrayOfTriangles) aMarker = new Graphic3d_ArrayOfTriangles (3);
    aMarker->AddVertex (gp_Pnt (aQ));
    aMarker->AddVertex (gp_Pnt (aQ + aD * THE_MARKER_DEPTH + anE * THE_MARKER_HALF_WIDTH));
    aMarker->AddVertex (gp_Pnt (aQ + aD * THE_MARKER_DEPTH - anE * THE_MARKER_HALF_WIDTH));
    myRing.Arrays.push_back (aMarker);

    addArc (myRing.Point, THE_SHORT_ARC_WIDTH);
    // Four times the radius makes addArc start at 245 - 490 = -245, the far end of the circle, so
    // this arc is the whole ring.
    addArc (myRing.Point, 4.0 * (aQ.X() + aQ.Y() + aQ.Z() - THE_RING_INSET));
}

// Draws the part of the circle whose coordinate along the point's direction is at least the radius
// less half the width. A width of 10 covers 240 to 245, which reaches sqrt (245 * 245 - 240 * 240)
// = 49.2 to each side.
void ModelPrs_AISManipulator::Axis::addArc (const gp_Pnt& thePoint, double theWidth)
{
    // The sum stands in for the distance from the origin, which holds only for a point on the
    // positive half of a coordinate axis.
    const double aRadius = thePoint.X() + thePoint.Y() + thePoint.Z() - THE_RING_INSET;
    const gp_XYZ anAlong = gp_XYZ (thePoint.XYZ()).Normalized();
    const gp_XYZ aThird = arcThird (thePoint).XYZ();
    // Both passes together take about ten steps per unit of width, and the extra 101 leaves room
    // for the ends and rounding: 9901 for the whole ring, which needs some 9800.
    const int    aCapacity = static_cast<int> (std::trunc (theWidth)) * 10 + 101;
    const double aStart = aRadius - theWidth / 2.0;

    Handle(Graphic3d_ArrayOfPolylines) anArray = new Graphic3d_ArrayOfPolylines (aCapacity);
    // rounding of the 0.1 steps must neither leave the circle nor overrun the array
    const auto anOffset = [aRadius] (double theC) { return std::sqrt (std::max (0.0, aRadius * aRadius - theC * theC)); };
    // Stops short of the radius because the second pass begins exactly there, so the two halves
    // join into one line.
    for (double aC = aStart; aC < aRadius && anArray->VertexNumber() < aCapacity; aC += THE_ARC_STEP) {
        anArray->AddVertex (gp_Pnt (anAlong * aC + aThird * anOffset (aC)));
    }
    for (double aC = aRadius; aC >= aStart && anArray->VertexNumber() < aCapacity; aC -= THE_ARC_STEP) {
        anArray->AddVertex (gp_Pnt (anAlong * aC - aThird * anOffset (aC)));
    }
    myRing.Arrays.push_back (anArray);
}

}
}
