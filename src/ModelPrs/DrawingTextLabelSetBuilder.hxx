#ifndef _DrawingTextLabelSetBuilder_HeaderFile
#define _DrawingTextLabelSetBuilder_HeaderFile

#include "DrawingLabelSetBuilder.hxx"

#include <movri/core/ModelData_DrawingText.hxx>

namespace movri {
namespace internal {

//! The label of a plain drawing text: the text only, no lines, no arrowheads.
//! The dimension builders use one for their own text.
class MOVRIVIEW_EXPORT DrawingTextLabelSetBuilder : public DrawingLabelSetBuilder
{
public:
    //! theText may be null: then there is no label.
    explicit DrawingTextLabelSetBuilder (const ModelData_DrawingText& theText) : myText (theText) {}

    const ModelData_DrawingText& Text() const noexcept { return myText; }

    std::shared_ptr<ModelPrs_LabelData> BuildLabelData (const ModelData_Plane& thePlane) override;
    ModelData_PolyLineSet BuildPolyLines (const ModelData_Plane& thePlane, LabelTextBoxCache& theCache) override;
    ModelData_IndexedTriangleSet BuildTriangles (const ModelData_Plane& thePlane, LabelTextBoxCache& theCache) override;

private:
    ModelData_DrawingText myText;
};

}
}

#endif
