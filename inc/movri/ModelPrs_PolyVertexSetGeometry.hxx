#ifndef _ModelPrs_PolyVertexSetGeometry_HeaderFile
#define _ModelPrs_PolyVertexSetGeometry_HeaderFile

#include <movri/ModelPrs_Geometry.hxx>

namespace movri {

class ModelData_PolyVertexSet;

namespace internal {

//! View of a polygonal vertex set geometry (kind ModelPrs_GT_PolyVertexSet).
//! A typed view: no data of its own; constructing it from a geometry of another
//! kind throws Base_Exception, and its accessors throw on a null view.
class MOVRIVIEW_EXPORT ModelPrs_PolyVertexSetGeometry : public ModelPrs_Geometry
{
public:
    ModelPrs_PolyVertexSetGeometry() noexcept = default;
    explicit ModelPrs_PolyVertexSetGeometry (const ModelPrs_Geometry& theGeometry);

    const ModelData_PolyVertexSet& PolyVertexSet() const;
};

}
}

#endif
