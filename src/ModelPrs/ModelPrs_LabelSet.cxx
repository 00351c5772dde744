/*
 * Bundles text labels with the polylines and triangles drawn along with them, and can tell whether
 * there is anything to show.
 */
#include <movri/ModelPrs_LabelSet.hxx>

#include <algorithm>
#include <utility>

namespace movri {
namespace internal {

ModelPrs_LabelSet::ModelPrs_LabelSet() = default;

ModelPrs_LabelSet::ModelPrs_LabelSet (const ModelPrs_LabelDataVector& theLabels,
                                      const ModelData_PolyLineSet& thePolyLines,
                                      ModelData_IndexedTriangleSet theTriangles)
    : labels (theLabels), polyLines (thePolyLines), triangles (std::move (theTriangles))
{
}

bool ModelPrs_LabelSet::IsEmpty() const
{
    // A triangle set counts as content as soon as it is not null, whatever it holds. Null labels
    // and labels without text do not count.
    if (polyLines.NumberOfPolyLines() > 0 || !triangles.IsNull()) {
        return false;
    }
    return std::all_of (labels.begin(), labels.end(), [] (const std::shared_ptr<ModelPrs_LabelData>& theLabel) {
        return !theLabel || theLabel->text.IsEmpty();
    });
}

}
}
