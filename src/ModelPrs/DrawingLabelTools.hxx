#ifndef _DrawingLabelTools_HeaderFile
#define _DrawingLabelTools_HeaderFile

#include <movri/ModelPrs_LabelData.hxx>
#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_String.hxx>
#include <movri/core/ModelData_Axis1Placement.hxx>
#include <movri/core/ModelData_DrawingText.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_Plane.hxx>
#include <movri/core/ModelData_PolyLineSet.hxx>
#include <movri/core/ModelData_Shape.hxx>

#include <memory>
#include <utility>

// Small makers shared by the drawing label-set builders, the drawing box
// calculator and the drawing object. Stateless; any thread.

namespace movri {
namespace internal {

//! A default label record (one allocation with its count).
MOVRIVIEW_EXPORT std::shared_ptr<ModelPrs_LabelData> MakeLabelData();

//! The label of a drawing text on the plane: the text, its origin on the
//! plane, its direction turned by the properties' rotation (degrees) and the
//! element's properties; the PMI font. Empty for a null text.
MOVRIVIEW_EXPORT std::shared_ptr<ModelPrs_LabelData> MakeDrawingTextLabelData (const ModelData_DrawingText& theText,
                                                                               const ModelData_Plane& thePlane);

//! The text of a measured value: no decimals when the value is within 0.025
//! of a whole number, else two; scientific notation above 1e7 and for
//! magnitudes below 0.01 (except near zero, which is written "0"). "NaN",
//! "Infinity" and "-Infinity" for values that are not finite.
MOVRIVIEW_EXPORT Base_String FormatMeasurement (double theValue);

//! Appends one filled arrowhead triangle: the tip at the axis location, the
//! body of theSize.first along the axis direction and theSize.second wide.
MOVRIVIEW_EXPORT void AddArrowhead (const ModelData_Axis1Placement& theAxis,
                                    const std::pair<double, double>& theSize,
                                    ModelData_IndexedTriangleSet& theSet);

//! The edge's 3D curve sampled into one polyline; no polyline for a null edge
//! or an edge without curve.
MOVRIVIEW_EXPORT ModelData_PolyLineSet EdgeToPolyLine (const ModelData_Shape& theEdge);

}
}

#endif
