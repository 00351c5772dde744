#ifndef _ModelPrs_DrawingGeometry_HeaderFile
#define _ModelPrs_DrawingGeometry_HeaderFile

#include <movri/ModelPrs_Geometry.hxx>

namespace movri {

class ModelData_DrawingElement;

namespace internal {

//! View of a drawing element geometry (kind ModelPrs_GT_DrawingElement).
//! A typed view: no data of its own; constructing it from a geometry of another
//! kind throws Base_Exception, and its accessors throw on a null view.
class MOVRIVIEW_EXPORT ModelPrs_DrawingGeometry : public ModelPrs_Geometry
{
public:
    ModelPrs_DrawingGeometry() noexcept = default;
    explicit ModelPrs_DrawingGeometry (const ModelPrs_Geometry& theGeometry);

    const ModelData_DrawingElement& DrawingElement() const;
};

}
}

#endif
