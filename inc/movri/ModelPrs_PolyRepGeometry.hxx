#ifndef _ModelPrs_PolyRepGeometry_HeaderFile
#define _ModelPrs_PolyRepGeometry_HeaderFile

#include <movri/ModelPrs_Geometry.hxx>

namespace movri {

class ModelData_PolyRepresentation;

namespace internal {

//! View of a polygonal representation geometry (kind ModelPrs_GT_PolyRepresentation).
//! A typed view: no data of its own; constructing it from a geometry of another
//! kind throws Base_Exception, and its accessors throw on a null view.
class MOVRIVIEW_EXPORT ModelPrs_PolyRepGeometry : public ModelPrs_Geometry
{
public:
    ModelPrs_PolyRepGeometry() noexcept = default;
    explicit ModelPrs_PolyRepGeometry (const ModelPrs_Geometry& theGeometry);

    const ModelData_PolyRepresentation& Representation() const;
};

}
}

#endif
