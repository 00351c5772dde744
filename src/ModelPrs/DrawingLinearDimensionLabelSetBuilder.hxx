#ifndef _DrawingLinearDimensionLabelSetBuilder_HeaderFile
#define _DrawingLinearDimensionLabelSetBuilder_HeaderFile

#include "DrawingDimensionLabelSetBuilder.hxx"

#include <movri/core/ModelData_DrawingLinearDimension.hxx>

namespace movri {
namespace internal {

//! A linear dimension: a line between the reference points (horizontal,
//! vertical or parallel to them through the dimension-line point), two
//! extension lines and end arrowheads; the text is the value.
class MOVRIVIEW_EXPORT DrawingLinearDimensionLabelSetBuilder : public DrawingDimensionLabelSetBuilder
{
public:
    explicit DrawingLinearDimensionLabelSetBuilder (const ModelData_DrawingLinearDimension& theDimension);

protected:
    void MeasurementText (const std::shared_ptr<ModelPrs_LabelData>& theLabel) override;
    bool IsTextOutside (const ModelData_Curve2d& theCurve) override;
    std::vector<ModelData_Axis2Placement2d> ArrowheadAxes (const ModelData_Curve2d& theCurve) override;
    std::pair<ModelData_Curve2d, ModelData_Curve2d> DimensionCurves() override;
    std::vector<ModelData_Curve2d> ExtensionLines (const ModelData_Curve2d& theCurve) override;

private:
    ModelData_DrawingLinearDimension myLinear;
};

}
}

#endif
