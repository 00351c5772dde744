#ifndef _ModelPrs_PMIGeometry_HeaderFile
#define _ModelPrs_PMIGeometry_HeaderFile

#include <movri/ModelPrs_Geometry.hxx>

namespace movri {

class ModelData_PMIGraphicalElement;

namespace internal {

//! View of a PMI graphical element geometry (kind ModelPrs_GT_PMIGraphicalElement).
//! A typed view: no data of its own; constructing it from a geometry of another
//! kind throws Base_Exception, and its accessors throw on a null view.
class MOVRIVIEW_EXPORT ModelPrs_PMIGeometry : public ModelPrs_Geometry
{
public:
    ModelPrs_PMIGeometry() noexcept = default;
    explicit ModelPrs_PMIGeometry (const ModelPrs_Geometry& theGeometry);

    const ModelData_PMIGraphicalElement& PMIGraphicalElement() const;
};

}
}

#endif
