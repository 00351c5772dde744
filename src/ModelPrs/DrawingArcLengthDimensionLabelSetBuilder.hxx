#ifndef _DrawingArcLengthDimensionLabelSetBuilder_HeaderFile
#define _DrawingArcLengthDimensionLabelSetBuilder_HeaderFile

#include "DrawingDimensionLabelSetBuilder.hxx"

#include <movri/core/ModelData_DrawingArcLengthDimension.hxx>

namespace movri {
namespace internal {

//! An arc-length dimension: an arc parallel to the measured arc, two extension
//! lines from the reference point and its turned copy, end arrowheads and,
//! with a pointer, a line with one more arrowhead from the arc's middle to the
//! text; the text is the arc sign and the dimension text's own string.
class MOVRIVIEW_EXPORT DrawingArcLengthDimensionLabelSetBuilder : public DrawingDimensionLabelSetBuilder
{
public:
    explicit DrawingArcLengthDimensionLabelSetBuilder (const ModelData_DrawingArcLengthDimension& theDimension);

protected:
    void MeasurementText (const std::shared_ptr<ModelPrs_LabelData>& theLabel) override;
    bool IsTextOutside (const ModelData_Curve2d& theCurve) override;
    std::vector<ModelData_Axis2Placement2d> ArrowheadAxes (const ModelData_Curve2d& theCurve) override;
    std::optional<ModelData_Axis2Placement2d> PointerArrowheadAxis() const override;
    std::pair<ModelData_Curve2d, ModelData_Curve2d> DimensionCurves() override;
    std::vector<ModelData_Curve2d> ExtensionLines (const ModelData_Curve2d& theCurve) override;

private:
    std::optional<ModelData_Axis2Placement2d> myPointerAxis;
    ModelData_DrawingArcLengthDimension       myArcLength;
};

}
}

#endif
