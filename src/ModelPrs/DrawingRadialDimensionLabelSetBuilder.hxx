#ifndef _DrawingRadialDimensionLabelSetBuilder_HeaderFile
#define _DrawingRadialDimensionLabelSetBuilder_HeaderFile

#include "DrawingDimensionLabelSetBuilder.hxx"

#include <movri/core/ModelData_DrawingRadialDimension.hxx>

namespace movri {
namespace internal {

//! A radius dimension: one segment from the chord point (or the centre) to the
//! dimension end, one arrowhead at the chord point, always underlined; the text
//! is "R" and the value.
class MOVRIVIEW_EXPORT DrawingRadialDimensionLabelSetBuilder : public DrawingDimensionLabelSetBuilder
{
public:
    explicit DrawingRadialDimensionLabelSetBuilder (const ModelData_DrawingRadialDimension& theDimension);

protected:
    void MeasurementText (const std::shared_ptr<ModelPrs_LabelData>& theLabel) override;
    bool IsTextOutside (const ModelData_Curve2d& theCurve) override;
    std::vector<ModelData_Axis2Placement2d> ArrowheadAxes (const ModelData_Curve2d& theCurve) override;
    std::pair<ModelData_Curve2d, ModelData_Curve2d> DimensionCurves() override;
    std::vector<ModelData_Curve2d> ExtensionLines (const ModelData_Curve2d& theCurve) override;

private:
    ModelData_DrawingRadialDimension myRadial;
};

}
}

#endif
