/*
 * Makes the label of a plain text by handing it to MakeDrawingTextLabelData, which gives an empty
 * pointer for a null text. Lines and triangles come back as empty sets, and the cache is left
 * untouched.
 */
#include "DrawingTextLabelSetBuilder.hxx"

#include "DrawingLabelTools.hxx"

namespace movri {
namespace internal {

std::shared_ptr<ModelPrs_LabelData> DrawingTextLabelSetBuilder::BuildLabelData (const ModelData_Plane& thePlane)
{
    return MakeDrawingTextLabelData (myText, thePlane);
}

ModelData_PolyLineSet DrawingTextLabelSetBuilder::BuildPolyLines (const ModelData_Plane&, LabelTextBoxCache&)
{
    return ModelData_PolyLineSet();
}

ModelData_IndexedTriangleSet DrawingTextLabelSetBuilder::BuildTriangles (const ModelData_Plane&, LabelTextBoxCache&)
{
    return ModelData_IndexedTriangleSet();
}

}
}
