#ifndef _ModelPrs_LabelSet_HeaderFile
#define _ModelPrs_LabelSet_HeaderFile

#include <movri/ModelPrs_LabelData.hxx>

#include <movri/core/Base_Allocator.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_PolyLineSet.hxx>

#include <memory>
#include <vector>

namespace movri {
namespace internal {

//! Labels of one label object, held by shared pointers; never null entries.
typedef std::vector<std::shared_ptr<ModelPrs_LabelData>, Base_Allocator<std::shared_ptr<ModelPrs_LabelData> > >
    ModelPrs_LabelDataVector;

//! What one label object shows: texts, lines (dimension, extension, leader,
//! outline and symbol lines) and filled triangles (arrowheads, filled PMI
//! parts). A value type: copies share the labels and the core sets.
class ModelPrs_LabelSet
{
public:
    //! No labels, null lines and triangles.
    MOVRIVIEW_EXPORT ModelPrs_LabelSet();
    //! Shares the labels and the sets.
    MOVRIVIEW_EXPORT ModelPrs_LabelSet (const ModelPrs_LabelDataVector& theLabels,
                                        const ModelData_PolyLineSet& thePolyLines,
                                        ModelData_IndexedTriangleSet theTriangles);

    //! True when there is nothing to show: no polyline, a null triangle set (the
    //! triangle count is not looked at) and no label with a text.
    MOVRIVIEW_EXPORT bool IsEmpty() const;

    ModelPrs_LabelDataVector     labels;
    ModelData_PolyLineSet        polyLines;
    ModelData_IndexedTriangleSet triangles;
};

}
}

#endif
