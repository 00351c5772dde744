#ifndef _DrawingLabelSetBuilder_HeaderFile
#define _DrawingLabelSetBuilder_HeaderFile

#include "LabelTextBoxCache.hxx"

#include <movri/ModelPrs_LabelData.hxx>
#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_Plane.hxx>
#include <movri/core/ModelData_PolyLineSet.hxx>

#include <memory>

namespace movri {
namespace internal {

//! Builds the label set of one drawing text or dimension on a drawing plane.
//! Callers use the three steps in order, once each: BuildLabelData, then
//! BuildPolyLines and BuildTriangles with one LabelTextBoxCache of the label
//! made by the first step (dimension lines are cut around its text box). Held
//! by std::shared_ptr; used by one thread at a time; keeps the element's core
//! handles; what it returns belongs to the caller.
class MOVRIVIEW_EXPORT DrawingLabelSetBuilder
{
public:
    virtual ~DrawingLabelSetBuilder();

    //! The element's text label; empty when the element has no text.
    virtual std::shared_ptr<ModelPrs_LabelData> BuildLabelData (const ModelData_Plane& thePlane) = 0;
    //! The element's lines (may hold none).
    virtual ModelData_PolyLineSet BuildPolyLines (const ModelData_Plane& thePlane, LabelTextBoxCache& theCache) = 0;
    //! The element's filled arrowheads (may hold none).
    virtual ModelData_IndexedTriangleSet BuildTriangles (const ModelData_Plane& thePlane, LabelTextBoxCache& theCache) = 0;
};

}
}

#endif
