#ifndef _DrawingDimensionLabelSetBuilder_HeaderFile
#define _DrawingDimensionLabelSetBuilder_HeaderFile

#include "DrawingTextLabelSetBuilder.hxx"

#include <movri/core/ModelData_Axis2Placement2d.hxx>
#include <movri/core/ModelData_Curve2d.hxx>
#include <movri/core/ModelData_DrawingDimension.hxx>

#include <optional>
#include <utility>
#include <vector>

namespace movri {
namespace internal {

//! Label set of a drawing dimension: the measurement text, the dimension line
//! or arc with its extension lines, leader and underline (cut around the text
//! box, lengthened past outside arrowheads) and filled arrowheads. The kinds say
//! where the curves and arrowheads are and what the text reads. The dimension
//! curves and the extension lines are computed once and shared by the steps.
class MOVRIVIEW_EXPORT DrawingDimensionLabelSetBuilder : public DrawingLabelSetBuilder
{
public:
    //! Arrowheads are this many font sizes long (1 without text) ...
    static constexpr double ArrowheadLengthFactor = 0.8;
    //! ... and this many lengths wide.
    static constexpr double ArrowheadWidthFactor = 0.34;
    //! Arrowhead placements of the element that the builder tells apart.
    static constexpr int ArrowheadsInside = 0;
    static constexpr int ArrowheadsOutside = 1;

    explicit DrawingDimensionLabelSetBuilder (const ModelData_DrawingDimension& theDimension);
    ~DrawingDimensionLabelSetBuilder() override;

    std::shared_ptr<ModelPrs_LabelData> BuildLabelData (const ModelData_Plane& thePlane) override;
    ModelData_PolyLineSet BuildPolyLines (const ModelData_Plane& thePlane, LabelTextBoxCache& theCache) override;
    ModelData_IndexedTriangleSet BuildTriangles (const ModelData_Plane& thePlane, LabelTextBoxCache& theCache) override;

    //! (length, width) of the arrowheads.
    std::pair<double, double> ArrowheadSize() const;
    //! 0 inside or 1 outside for this curve (or the element's own other value).
    int ArrowheadPlacementFor (const ModelData_Curve2d& theCurve) const;
    //! Arrowheads at both ends along the end tangents; none for a degenerate tangent.
    std::vector<ModelData_Axis2Placement2d> EndTangentArrowheadAxes (const ModelData_Curve2d& theCurve) const;
    //! The dimension curve and the second curve, computed on the first call
    //! that finds the cached dimension curve null.
    std::pair<ModelData_Curve2d, ModelData_Curve2d> CachedDimensionCurves();

protected:
    //! Writes the measurement into the label's text.
    virtual void MeasurementText (const std::shared_ptr<ModelPrs_LabelData>& theLabel) = 0;
    //! True when the text is underlined from the dimension curve's nearer end.
    virtual bool IsTextOutside (const ModelData_Curve2d& theCurve) = 0;
    //! One axis per arrowhead: the tip and the direction into its body.
    virtual std::vector<ModelData_Axis2Placement2d> ArrowheadAxes (const ModelData_Curve2d& theCurve) = 0;
    //! One more arrowhead (a pointer's); none by default.
    virtual std::optional<ModelData_Axis2Placement2d> PointerArrowheadAxis() const;
    //! The dimension curve (null when it cannot be drawn) and a second curve (may be null).
    virtual std::pair<ModelData_Curve2d, ModelData_Curve2d> DimensionCurves() = 0;
    virtual std::vector<ModelData_Curve2d> ExtensionLines (const ModelData_Curve2d& theCurve) = 0;

    const ModelData_DrawingDimension& Dimension() const noexcept { return myDimension; }
    const ModelData_DrawingText& DimensionText() const noexcept { return myTextPart.Text(); }

private:
    //! The underline from the curve's end nearer the text along the text's
    //! baseline; null without a text box.
    ModelData_Curve2d Underline (const ModelData_Curve2d& theCurve, LabelTextBoxCache& theCache) const;
    //! The dimension curve lengthened past the outside arrowheads whose bases
    //! cross none of theLines; the curve itself when nothing is lengthened.
    ModelData_Curve2d LengthenedCurve (const ModelData_Curve2d& theCurve, const std::vector<ModelData_Curve2d>& theLines);

    ModelData_DrawingDimension     myDimension;
    DrawingTextLabelSetBuilder     myTextPart;
    ModelData_Curve2d              myDimensionCurve;
    ModelData_Curve2d              mySecondCurve;
    std::vector<ModelData_Curve2d> myExtensionLines;
};

}
}

#endif
