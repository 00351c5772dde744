#ifndef _LabelTextBoxCache_HeaderFile
#define _LabelTextBoxCache_HeaderFile

#include <movri/ModelPrs_LabelData.hxx>
#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/ModelData_Box2d.hxx>
#include <movri/core/ModelData_Curve2d.hxx>
#include <movri/core/ModelData_Point2d.hxx>

#include <gp_Ax2d.hxx>
#include <gp_Ax3.hxx>

#include <memory>

namespace movri {
namespace internal {

//! The boxes that one label's text covers, measured once: in the label's own
//! 2D frame and in drawing-plane coordinates. The infinite box (the default)
//! means "not computed yet". Whoever sets `label` resets both boxes to the
//! infinite box. Refers to the label weakly. Not synchronised: one build step
//! on one thread.
struct LabelTextBoxCache
{
    std::weak_ptr<ModelPrs_LabelData> label;
    ModelData_Box2d                   textBox;
    ModelData_Box2d                   labelBox;
};

//! The label's 3D frame: origin `position`, main direction the normal of
//! `plane` (XOY for a null plane), X direction `textDirection` made
//! perpendicular to it. False when the text direction is parallel to the normal
//! or a coordinate is not finite (the frame is undefined).
MOVRIVIEW_EXPORT bool LabelFrame (const ModelPrs_LabelData& theLabel, gp_Ax3& theFrame);

//! The label's 2D frame on the drawing plane: origin the (x, y) of `position`,
//! X axis the (x, y) of `textDirection`. False when that has no length or a
//! coordinate is not finite.
MOVRIVIEW_EXPORT bool LabelFrame2d (const ModelPrs_LabelData& theLabel, gp_Ax2d& theFrame);

//! Box of the text in the label's own frame: the font's layout box of the text
//! with the label's justification, in model units, scaled by 0.975 about its
//! centre. Cached in the record; an expired label or a font that is not found
//! gives the infinite box, which is not cached.
MOVRIVIEW_EXPORT ModelData_Box2d LabelTextBox (LabelTextBoxCache& theCache);

//! The text box in drawing-plane coordinates, cached in the record. The
//! infinite box for an expired label, a missing font or an undefined 2D frame.
MOVRIVIEW_EXPORT ModelData_Box2d CachedLabelTextBox (LabelTextBoxCache& theCache);

//! A point of the label's 2D frame in drawing-plane coordinates; (0, 0) for an
//! expired label or an undefined frame.
MOVRIVIEW_EXPORT ModelData_Point2d ToLabelFrame (const LabelTextBoxCache& theCache, const ModelData_Point2d& thePoint);

//! A copy of a curve of the label's 2D frame in drawing-plane coordinates; a null
//! curve for an expired label or an undefined frame.
MOVRIVIEW_EXPORT ModelData_Curve2d ToLabelFrame (const LabelTextBoxCache& theCache, const ModelData_Curve2d& theCurve);

}
}

#endif
