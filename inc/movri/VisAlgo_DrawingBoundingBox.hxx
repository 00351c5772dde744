#ifndef _VisAlgo_DrawingBoundingBox_HeaderFile
#define _VisAlgo_DrawingBoundingBox_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/ModelData_Box2d.hxx>

namespace movri {

class ModelData_DrawingHatch;
class ModelData_DrawingLinearDimension;
class ModelData_DrawingText;

namespace internal {

//! 2D boxes of drawing elements in sheet coordinates; texts are measured in
//! the fixed font request (Inconsolata LGC, regular, any fallback) at the
//! element's font size. A null element gives the empty (default) box.
//! Stateless; any thread.
class MOVRIVIEW_EXPORT VisAlgo_DrawingBoundingBox
{
public:
    //! The curves of every contour (OCCT 2D curve boxes, tolerance 1e-7).
    static ModelData_Box2d Compute (const ModelData_DrawingHatch& theHatch);
    //! The text's box, turned by its rotation and moved to its origin.
    static ModelData_Box2d Compute (const ModelData_DrawingText& theText);
    //! The reference points and the ends of the dimension line, plus the box
    //! of the dimension's text when it has one.
    static ModelData_Box2d Compute (const ModelData_DrawingLinearDimension& theDimension);
};

}
}

#endif
