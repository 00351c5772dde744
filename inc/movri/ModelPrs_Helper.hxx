#ifndef _ModelPrs_Helper_HeaderFile
#define _ModelPrs_Helper_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Box2d.hxx>

namespace movri {

class ModelData_DrawingElement;
class ModelData_Transformation;
class ModelPrs_Geometry;

namespace internal {

//! Static helpers of the presentation layer.
class MOVRIVIEW_EXPORT ModelPrs_Helper
{
public:
    //! Box of a geometry under a transformation, starting from the empty box:
    //! bodies, B-rep and polygonal representations and vertex sets are measured
    //! under the transformation; a drawing element gets its sheet box at z = 0,
    //! whatever the transformation; measurements and PMI graphical elements (and
    //! a null geometry) give the empty box. Core and OCCT exceptions propagate.
    static ModelData_Box BndBox (const ModelPrs_Geometry& theGeometry,
                                 const ModelData_Transformation& theTransformation);

    //! Box of a drawing element in sheet coordinates: its curves (OCCT's curve
    //! boxes, tolerance 1e-7), points, the defining points of dimensions, and
    //! the text box of texts and leaders (dimension, table and sign texts are
    //! not measured). The empty box for a null element or one with nothing to
    //! measure.
    static ModelData_Box2d BndBox2d (const ModelData_DrawingElement& theElement);
};

}
}

#endif
