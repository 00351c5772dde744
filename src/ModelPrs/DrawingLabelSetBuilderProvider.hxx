#ifndef _DrawingLabelSetBuilderProvider_HeaderFile
#define _DrawingLabelSetBuilderProvider_HeaderFile

#include "DrawingLabelSetBuilder.hxx"

#include <movri/core/ModelData_DrawingElementVisitor.hxx>

#include <memory>

namespace movri {
namespace internal {

//! Picks the label-set builder of a drawing element it visits: texts and the
//! linear, radial, diametric, angular and arc-length dimensions get one, every
//! other kind none. A later visit replaces the builder. Lives for one visit.
class MOVRIVIEW_EXPORT DrawingLabelSetBuilderProvider : public ModelData_DrawingElementVisitor
{
public:
    ~DrawingLabelSetBuilderProvider() override;

    using ModelData_DrawingElementVisitor::Visit;
    void Visit (const ModelData_DrawingText& theElement) override;
    void Visit (const ModelData_DrawingRadialDimension& theElement) override;
    void Visit (const ModelData_DrawingLinearDimension& theElement) override;
    void Visit (const ModelData_DrawingDiametricDimension& theElement) override;
    void Visit (const ModelData_DrawingArcLengthDimension& theElement) override;
    void Visit (const ModelData_DrawingAngularDimension& theElement) override;

    //! The builder of the element visited last; empty when it has no labels.
    const std::shared_ptr<DrawingLabelSetBuilder>& Builder() const noexcept { return myBuilder; }

private:
    std::shared_ptr<DrawingLabelSetBuilder> myBuilder;
};

}
}

#endif
