#ifndef _ModelPrs_BRepGeometry_HeaderFile
#define _ModelPrs_BRepGeometry_HeaderFile

#include <movri/ModelPrs_Geometry.hxx>

namespace movri {

class ModelAlgo_BRepMesherParameters;

namespace internal {

//! View of a B-rep geometry (body or whole representation).
//! A typed view: no data of its own; constructing it from a geometry of another
//! kind throws Base_Exception, and its accessors throw on a null view.
class MOVRIVIEW_EXPORT ModelPrs_BRepGeometry : public ModelPrs_Geometry
{
public:
    ModelPrs_BRepGeometry() noexcept = default;
    explicit ModelPrs_BRepGeometry (const ModelPrs_Geometry& theGeometry);

    //! The parameters with which the content is meshed when it has no triangulation.
    const ModelAlgo_BRepMesherParameters& BRepMesherParameters() const;
};

}
}

#endif
