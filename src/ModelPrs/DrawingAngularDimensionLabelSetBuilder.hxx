#ifndef _DrawingAngularDimensionLabelSetBuilder_HeaderFile
#define _DrawingAngularDimensionLabelSetBuilder_HeaderFile

#include "DrawingDimensionLabelSetBuilder.hxx"

#include <movri/core/ModelData_DrawingAngularDimension.hxx>

namespace movri {
namespace internal {

//! An angle dimension: an arc about the vertex between the two legs (the longer
//! one for angles above a half turn), legs from the vertex to the arc's ends
//! and end arrowheads; the text is the value in degrees and a degree sign.
class MOVRIVIEW_EXPORT DrawingAngularDimensionLabelSetBuilder : public DrawingDimensionLabelSetBuilder
{
public:
    explicit DrawingAngularDimensionLabelSetBuilder (const ModelData_DrawingAngularDimension& theDimension);

protected:
    void MeasurementText (const std::shared_ptr<ModelPrs_LabelData>& theLabel) override;
    bool IsTextOutside (const ModelData_Curve2d& theCurve) override;
    std::vector<ModelData_Axis2Placement2d> ArrowheadAxes (const ModelData_Curve2d& theCurve) override;
    std::pair<ModelData_Curve2d, ModelData_Curve2d> DimensionCurves() override;
    std::vector<ModelData_Curve2d> ExtensionLines (const ModelData_Curve2d& theCurve) override;

private:
    ModelData_DrawingAngularDimension myAngular;
};

}
}

#endif
