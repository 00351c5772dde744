#ifndef _ModelPrs_BodyGeometry_HeaderFile
#define _ModelPrs_BodyGeometry_HeaderFile

#include <movri/ModelPrs_BRepGeometry.hxx>

namespace movri {

class ModelData_Body;
class ModelData_BRepRepresentation;

namespace internal {

//! View of a body geometry (kind ModelPrs_GT_Body).
//! A typed view: no data of its own; constructing it from a geometry of another
//! kind throws Base_Exception, and its accessors throw on a null view.
class MOVRIVIEW_EXPORT ModelPrs_BodyGeometry : public ModelPrs_BRepGeometry
{
public:
    ModelPrs_BodyGeometry() noexcept = default;
    explicit ModelPrs_BodyGeometry (const ModelPrs_Geometry& theGeometry);

    const ModelData_Body& Body() const;
    //! The representation the body belongs to.
    const ModelData_BRepRepresentation& Representation() const;
};

}
}

#endif
