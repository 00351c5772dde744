#ifndef _ModelPrs_BRepRepGeometry_HeaderFile
#define _ModelPrs_BRepRepGeometry_HeaderFile

#include <movri/ModelPrs_BRepGeometry.hxx>

namespace movri {

class ModelData_BRepRepresentation;

namespace internal {

//! View of a whole B-rep representation geometry (kind ModelPrs_GT_BRepRepresentation).
//! A typed view: no data of its own; constructing it from a geometry of another
//! kind throws Base_Exception, and its accessors throw on a null view.
class MOVRIVIEW_EXPORT ModelPrs_BRepRepGeometry : public ModelPrs_BRepGeometry
{
public:
    ModelPrs_BRepRepGeometry() noexcept = default;
    explicit ModelPrs_BRepRepGeometry (const ModelPrs_Geometry& theGeometry);

    const ModelData_BRepRepresentation& Representation() const;
};

}
}

#endif
