/*
 * Turns a measurement into an OCCT dimension and styles it. Build chooses the dimension class by
 * the measurement's type and returns a null handle when the data is missing or degenerate.
 * ApplyAttributes then takes that dimension together with the same measurement and sets colours,
 * text, units, number format and sizes. ThirdPoint supplies Build with the plane of a length, and
 * ValueFormat gives ApplyAttributes the format of the number.
 */
#include "ModelPrs_OCCDimensionBuilder.hxx"

#include <movri/ModelPrs_AppearanceHelper.hxx>
#include <movri/ModelPrs_DistanceMeasurementImpl.hxx>
#include <movri/ModelPrs_Measurement.hxx>
#include <movri/ModelPrs_MeasurementImpl.hxx>
#include <movri/ModelPrs_OCCLabelInteractiveObject.hxx>
#include <movri/ModelPrs_RadiusMeasurementImpl.hxx>

#include <movri/core/Base_Helper.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Face.hxx>
#include <movri/core/ModelData_Vertex.hxx>

#include <ElCLib.hxx>
#include <Geom_Circle.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <PrsDim_AngleDimension.hxx>
#include <PrsDim_DiameterDimension.hxx>
#include <PrsDim_LengthDimension.hxx>
#include <PrsDim_RadiusDimension.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_DimensionAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Standard_Failure.hxx>
#include <gce_MakePln.hxx>

#include <cmath>

namespace movri {
namespace internal {

namespace {

// Absolute, in model units. It decides both when two coordinates are equal and when two points are
// too close to measure.
const double THE_COORD_TOLERANCE = 1e-6;

bool IsEqualCoord (double theA, double theB)
{
    return std::abs (theA - theB) < THE_COORD_TOLERANCE;
}

const ModelPrs_MeasurementImpl* ImplOf (const ModelPrs_Measurement& theMeasurement)
{
    return theMeasurement.IsNull() ? nullptr : static_cast<const ModelPrs_MeasurementImpl*> (theMeasurement.Impl());
}

//! Circle of a radius or diameter measurement, or null.
Handle(Geom_Circle) CircleOf (const ModelPrs_RadiusMeasurementImpl& theImpl)
{
    return Handle(Geom_Circle)::DownCast (theImpl.Circle().ToOCC());
}

void SetColor (const Handle(Prs3d_DimensionAspect)& theAspect, const Quantity_Color& theColor)
{
    theAspect->LineAspect()->SetColor (theColor);
    theAspect->TextAspect()->SetColor (theColor);
    theAspect->ArrowAspect()->SetColor (theColor);
}

}

// Finds a point off the line through both points, so that the three span a plane for the length
// dimension. The points must differ: for coincident ones any third point leaves the plane
// undefined, which Build rules out beforehand.
gp_Pnt ModelPrs_OCCDimensionBuilder::ThirdPoint (const gp_Pnt& theP1, const gp_Pnt& theP2)
{
    gp_Pnt aThird = theP2;
    const bool isSameX = IsEqualCoord (theP1.X(), theP2.X());
    const bool isSameY = IsEqualCoord (theP1.Y(), theP2.Y());
    const bool isSameZ = IsEqualCoord (theP1.Z(), theP2.Z());
    if (isSameZ && (!isSameX || !isSameY)) {
        // A line at constant height gets an upright plane: (0, 0, 0) and (10, 0, 0) give (10, 0,
        // 1).
        aThird.SetZ (theP2.Z() + 1.0);
    } else if (isSameX && isSameY) {
        // On a line along Z a step in Z would stay on the line, so Y moves: (0, 0, 0) and (0, 0,
        // 5) give (0, 1, 5).
        aThird.SetY (theP1.Y() + 1.0);
    } else {
        // A sloping line takes the second point at the first one's height: (0, 0, 0) and (3, 0, 4)
        // give (3, 0, 0), the corner of an upright right triangle.
        aThird.SetZ (theP1.Z());
    }
    return aThird;
}

// Very large and very small values get an exponent: 0.005 prints as 5.000e-03 and zero as
// 0.000e+00, while 25.4 stays 25.4.
std::string ModelPrs_OCCDimensionBuilder::ValueFormat (double theValue)
{
    return (theValue > 1e7 || std::abs (theValue) < 0.01) ? "%1.3e" : "%g";
}

Handle(PrsDim_Dimension) ModelPrs_OCCDimensionBuilder::Build (const ModelPrs_Measurement& theMeasurement)
{
    const ModelPrs_MeasurementImpl* anImpl = ImplOf (theMeasurement);
    if (anImpl == nullptr) {
        return Handle(PrsDim_Dimension)();
    }
    switch (anImpl->Type()) {
        case ModelPrs_MT_Distance: {
            // The type value alone doesn't prove the class, so each cast is checked before its
            // result is used.
            const auto* aDistance = dynamic_cast<const ModelPrs_DistanceMeasurementImpl*> (anImpl);
            if (aDistance == nullptr) {
                return Handle(PrsDim_Dimension)();
            }
            const gp_Pnt aP1 = aDistance->FirstPoint().ToOCC();
            const gp_Pnt aP2 = aDistance->SecondPoint().ToOCC();
            if (aP1.Distance (aP2) < THE_COORD_TOLERANCE) {
                return Handle(PrsDim_Dimension)();  // coincident points span no plane
            }
            gce_MakePln aPlane (aP1, aP2, ThirdPoint (aP1, aP2));
            if (!aPlane.IsDone()) {
                return Handle(PrsDim_Dimension)();
            }
            return new PrsDim_LengthDimension (aP1, aP2, aPlane.Value());
        }
        case ModelPrs_MT_Radius:
        case ModelPrs_MT_Diameter: {
            const auto* aRadius = dynamic_cast<const ModelPrs_RadiusMeasurementImpl*> (anImpl);
            // Null if the cast failed or the curve is not a circle. Past the check below, aRadius
            // is therefore valid too.
            Handle(Geom_Circle) aCircle = aRadius ? CircleOf (*aRadius) : Handle(Geom_Circle)();
            if (aCircle.IsNull()) {
                return Handle(PrsDim_Dimension)();
            }
            if (anImpl->Type() == ModelPrs_MT_Radius) {
                // The radius dimension is anchored at the measured point. The diameter is built
                // from the circle alone, and ApplyAttributes uses the point to choose its text
                // side.
                return new PrsDim_RadiusDimension (aCircle->Circ(), aRadius->Point().ToOCC());
            }
            return new PrsDim_DiameterDimension (aCircle->Circ());
        }
        case ModelPrs_MT_AngleBetweenPlanes: {
            const auto& aShapes = anImpl->Shapes();
            if (aShapes.size() < 2) {
                return Handle(PrsDim_Dimension)();
            }
            return new PrsDim_AngleDimension (ModelData_Face::Cast (aShapes[0]).ToOCC(), ModelData_Face::Cast (aShapes[1]).ToOCC());
        }
        case ModelPrs_MT_AngleBetweenVertexes: {
            const auto& aShapes = anImpl->Shapes();
            if (aShapes.size() < 3) {
                return Handle(PrsDim_Dimension)();
            }
            // The second vertex is the apex of the angle, so the order of the shapes matters.
            return new PrsDim_AngleDimension (ModelData_Vertex::Cast (aShapes[0]).ToOCC(),
                                              ModelData_Vertex::Cast (aShapes[1]).ToOCC(),
                                              ModelData_Vertex::Cast (aShapes[2]).ToOCC());
        }
        default:
            return Handle(PrsDim_Dimension)();
    }
}

void ModelPrs_OCCDimensionBuilder::ApplyAttributes (const Handle(PrsDim_Dimension)& theDimension,
                                                    const Handle(Prs3d_Drawer)&     theDrawer,
                                                    const ModelData_Appearance&     theAppearance,
                                                    const ModelPrs_Measurement&     theMeasurement)
{
    const ModelPrs_MeasurementImpl* anImpl = ImplOf (theMeasurement);
    if (theDimension.IsNull() || anImpl == nullptr) {
        return;
    }
    // The dimension takes over this drawer, and the code below writes units and aspect into it.
    // Dimensions sharing one drawer would all show the settings applied last.
    theDimension->SetAttributes (theDrawer);

    // A new aspect for each call, so that the settings below don't reach other dimensions.
    Handle(Prs3d_DimensionAspect) anAspect = new Prs3d_DimensionAspect();
    if (!theAppearance.IsNull()) {
        ModelPrs_AppearanceHelper::ApplyToLineAspect (theAppearance, anAspect->LineAspect());
        ModelPrs_AppearanceHelper::ApplyToTextAspect (theAppearance, anAspect->TextAspect());
        const Handle(Graphic3d_AspectLine3d)& anArrow = anAspect->ArrowAspect()->Aspect();
        if (!ModelPrs_AppearanceHelper::HasSameColor (theAppearance, anArrow->ColorRGBA())) {
            // Shared aspects are never changed in place: a changed copy replaces them.
            Handle(Graphic3d_AspectLine3d) aCopy = new Graphic3d_AspectLine3d (anArrow->Color(), anArrow->LineType(), anArrow->LineWidth());
            ModelPrs_AppearanceHelper::ApplyToAspects (theAppearance, *aCopy);
            anAspect->ArrowAspect()->SetAspect (aCopy);
        }
    } else {
        static_assert (Quantity_NOC_WHITE == 508, "a dimension without a colour is drawn in OCCT colour 508");
        SetColor (anAspect, Quantity_Color (Quantity_NOC_WHITE));
    }
    // Set after the appearance, so that this font holds whatever the appearance applied to the
    // text.
    anAspect->TextAspect()->Aspect()->SetFont ("ModelPrs_PMIFont");
    // OCCT lays 3D dimension text out with a B-rep font it loads itself inside
    // the dimension's Compute, through the font manager but outside the lock
    // that serialises our own font loading (ModelPrs_FontRegistration::FontManagerMutex).
    anAspect->MakeText3d (true);
    anAspect->MakeTextShaded (true);
    anAspect->MakeUnitsDisplayed (true);

    const PrsDim_KindOfDimension aKind = theDimension->KindOfDimension();
    if (aKind == PrsDim_KOD_RADIUS || aKind == PrsDim_KOD_DIAMETER) {
        anAspect->SetArrowOrientation (Prs3d_DAO_External);
        anAspect->SetTextHorizontalPosition (Prs3d_DTHP_Left);
        anAspect->SetExtensionSize (anAspect->TextAspect()->Height());
        if (aKind == PrsDim_KOD_DIAMETER) {
            const auto* aRadius = dynamic_cast<const ModelPrs_RadiusMeasurementImpl*> (anImpl);
            Handle(Geom_Circle) aCircle = aRadius ? CircleOf (*aRadius) : Handle(Geom_Circle)();
            if (!aCircle.IsNull()) {
                // The circle's point opposite its X axis. With centre (0, 0, 0), radius 5 and X =
                // (1, 0, 0) it is (-5, 0, 0). If the measurement was taken there, the text moves
                // from the left to the right.
                const gp_Pnt anAtPi = ElCLib::CircleValue (M_PI, aCircle->Circ().Position(), aCircle->Radius());
                if (anAtPi.Distance (aRadius->Point().ToOCC()) <= 1e-7) {
                    anAspect->SetTextHorizontalPosition (Prs3d_DTHP_Right);
                }
            }
        }
    }
    theDimension->SetDimensionAspect (anAspect);

    // From here on the settings go through the dimension's drawer, whose dimension aspect is the
    // one just set. Fetching it before SetDimensionAspect would change a different aspect.
    const Handle(Prs3d_Drawer)& aDrawer = theDimension->Attributes();
    aDrawer->SetDimLengthModelUnits ("mm");
    // OCCT measures the geometry in the model unit and converts the number to this unit for
    // display.
    aDrawer->SetDimLengthDisplayUnits (TCollection_AsciiString (Base_Helper::UnitSymbol (anImpl->LengthUnit()).ToUTF8().c_str()));
    aDrawer->SetDimAngleDisplayUnits (TCollection_AsciiString (Base_Helper::UnitSymbol (anImpl->AngleUnit()).ToUTF8().c_str()));
    theDimension->SetHilightAttributes (ModelPrs_OCCLabelInteractiveObject::CustomizedHighlightDrawer());

    const bool isAngle = anImpl->Type() == ModelPrs_MT_AngleBetweenPlanes || anImpl->Type() == ModelPrs_MT_AngleBetweenVertexes;
    if (aKind == PrsDim_KOD_PLANEANGLE) {
        Handle(PrsDim_AngleDimension) anAngle = Handle(PrsDim_AngleDimension)::DownCast (theDimension);
        const int anUnit = static_cast<int> (anImpl->AngleUnit());
        // With unit 0 the number stands alone, with unit 1 a symbol follows it. Other units keep
        // the symbol setting the dimension already has.
        if (!anAngle.IsNull() && anUnit == 0) {
            anAngle->SetDisplaySpecialSymbol (PrsDim_DisplaySpecialSymbol_No);
        } else if (!anAngle.IsNull() && anUnit == 1) {
            anAngle->SetDisplaySpecialSymbol (PrsDim_DisplaySpecialSymbol_After);
        }
        // Takes back the flag set above for plane angles, so no unit text is added to the number.
        aDrawer->DimensionAspect()->MakeUnitsDisplayed (false);
    }

    const double aCoef  = isAngle ? Base_Helper::UnitCoef (anImpl->AngleUnit()) : Base_Helper::UnitCoef (anImpl->LengthUnit());
    // The format has to suit the number in display units, so the internal value is converted
    // first: with a coefficient of 25.4, 50.8 becomes 2 and gets %g. A zero coefficient leaves the
    // value as it is instead of dividing by zero. The result only selects the format and is not
    // the text shown.
    const double aValue = aCoef != 0.0 ? anImpl->InternalValue() / aCoef : anImpl->InternalValue();
    aDrawer->DimensionAspect()->SetValueStringFormat (ValueFormat (aValue).c_str());

    // Zero or a negative value means no explicit choice, and the dimension keeps its own flyout.
    if (anImpl->SizeOfFlyOut() > 0.0) {
        theDimension->SetFlyout (anImpl->SizeOfFlyOut());
    }
    // One size drives text height, arrow length and extension, so they scale together. The arrow
    // tail gets a third of it: a size of 3 gives a tail of 1.
    const double aSize = anImpl->Size();
    const Handle(Prs3d_DimensionAspect)& aDimAspect = aDrawer->DimensionAspect();
    aDimAspect->TextAspect()->SetHeight (aSize);
    aDimAspect->ArrowAspect()->SetLength (aSize);
    aDimAspect->SetExtensionSize (aSize);
    aDimAspect->SetArrowTailSize (aSize / 3.0);
}

}
}
