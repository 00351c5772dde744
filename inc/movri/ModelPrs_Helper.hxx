#ifndef _ModelPrs_Helper_HeaderFile
#define _ModelPrs_Helper_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/ModelData_Box.hxx>

namespace movri {

class ModelData_Transformation;
class ModelPrs_Geometry;

namespace internal {

//! Static helpers of the presentation layer.
class MOVRIVIEW_EXPORT ModelPrs_Helper
{
public:
    //! Box of a geometry under a transformation, starting from the empty box:
    //! bodies, B-rep and polygonal representations and vertex sets are measured
    //! under the transformation; measurements and PMI graphical elements (and a
    //! null geometry) give the empty box. Core and OCCT exceptions propagate.
    static ModelData_Box BndBox (const ModelPrs_Geometry& theGeometry,
                                 const ModelData_Transformation& theTransformation);
};

}
}

#endif
