#ifndef _DrawingDiametricDimensionLabelSetBuilder_HeaderFile
#define _DrawingDiametricDimensionLabelSetBuilder_HeaderFile

#include "DrawingDimensionLabelSetBuilder.hxx"

#include <movri/core/ModelData_DrawingDiametricDimension.hxx>

namespace movri {
namespace internal {

//! A diameter dimension: a segment from a chord point to the dimension end, or,
//! within 15 degrees of horizontal, a leader along it up to the vertical
//! through the text origin (then not underlined); one arrowhead at the first
//! chord point; the text is "D" and the value.
class MOVRIVIEW_EXPORT DrawingDiametricDimensionLabelSetBuilder : public DrawingDimensionLabelSetBuilder
{
public:
    explicit DrawingDiametricDimensionLabelSetBuilder (const ModelData_DrawingDiametricDimension& theDimension);

protected:
    void MeasurementText (const std::shared_ptr<ModelPrs_LabelData>& theLabel) override;
    bool IsTextOutside (const ModelData_Curve2d& theCurve) override;
    std::vector<ModelData_Axis2Placement2d> ArrowheadAxes (const ModelData_Curve2d& theCurve) override;
    std::pair<ModelData_Curve2d, ModelData_Curve2d> DimensionCurves() override;
    std::vector<ModelData_Curve2d> ExtensionLines (const ModelData_Curve2d& theCurve) override;

private:
    ModelData_DrawingDiametricDimension myDiametric;
    //! Cleared when the dimension line is a leader up to the text.
    bool                                myIsTextOutside;
};

}
}

#endif
