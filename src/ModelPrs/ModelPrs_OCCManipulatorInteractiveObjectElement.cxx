/*
 * Holds what the gizmo's parts share, such as colours, state and the link back to the gizmo, and
 * draws a part's number as text. The rotator and the translator call drawLabel at the end of
 * Compute while they are active. The label record is made once, in the constructor, and filled
 * again on each call.
 */
#include <movri/ModelPrs_OCCManipulatorInteractiveObjectElement.hxx>

#include <movri/helpers/ModelPrs_OCCManipulatorRules.hxx>

#include <movri/core/ModelData_Axis3Placement.hxx>

#include <Prs3d_TextAspect.hxx>

namespace movri {
namespace internal {

namespace {
constexpr Quantity_NameOfColor THE_DEFAULT_COLOR = Quantity_NOC_YELLOW;
static_assert (THE_DEFAULT_COLOR == 503, "the parts' colour before the gizmo sets its own");
}

ModelPrs_OCCManipulatorInteractiveObjectElement::ModelPrs_OCCManipulatorInteractiveObjectElement()
    : Color (THE_DEFAULT_COLOR),
      OtherColor (THE_DEFAULT_COLOR),
      State (State_Normal),
      Gizmo (nullptr),
      Label (std::make_shared<ModelPrs_LabelData>())
{}

ModelPrs_OCCManipulatorInteractiveObjectElement::~ModelPrs_OCCManipulatorInteractiveObjectElement() = default;

void ModelPrs_OCCManipulatorInteractiveObjectElement::drawLabel (const Handle(Prs3d_Presentation)& thePrs,
                                                                 const Handle(Prs3d_Drawer)& theDrawer, double theValue,
                                                                 const gp_Pnt& thePosition, const gp_Dir& theTextDirection,
                                                                 const gp_Dir& thePlaneNormal)
{
    // Label is used without a check, so it must not be null; the constructor gives each part a
    // record of its own.
    ModelPrs_LabelData& aLabel = *Label;
    aLabel.text = Base_UTF16String (ModelPrs_OCCManipulatorRules::ValueText (theValue));
    aLabel.position = ModelData_Point (thePosition);
    aLabel.textDirection = ModelData_Direction (theTextDirection);
    // The text's plane goes through the part's placement, not through the label's position.
    aLabel.plane = ModelData_Plane (ModelData_Axis3Placement (ModelData_Point (Placement.Location()),
                                                              ModelData_Direction (thePlaneNormal)));
    aLabel.transformation = ModelData_Transformation();
    aLabel.textProperties.SetFontSize (static_cast<float> (ModelPrs_OCCManipulatorRules::LabelFontSize));
    aLabel.textProperties.SetJustification (ModelData_TextProperties::BottomCenter);
    // The colour comes from the drawer's text aspect, at full opacity, and does not follow the
    // part's state.
    double aRed = 1.0, aGreen = 1.0, aBlue = 1.0;
    theDrawer->TextAspect()->Aspect()->Color().Values (aRed, aGreen, aBlue, Quantity_TOC_RGB);
    aLabel.color = ModelData_Color (static_cast<float> (aRed), static_cast<float> (aGreen), static_cast<float> (aBlue), 1.f);
    aLabel.fontName = Base_UTF16String();

    // The builder outlives the call, so it is emptied before it takes the new number.
    TextBuilder.Clear();
    TextBuilder.PrecomputeText (Label);
    TextBuilder.Compute (thePrs, theDrawer);
}

}
}
