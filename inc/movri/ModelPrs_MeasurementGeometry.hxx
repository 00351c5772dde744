#ifndef _ModelPrs_MeasurementGeometry_HeaderFile
#define _ModelPrs_MeasurementGeometry_HeaderFile

#include <movri/ModelPrs_Geometry.hxx>

namespace movri {

class ModelPrs_Measurement;

namespace internal {

//! View of a measurement geometry (kind ModelPrs_GT_Measurement).
//! A typed view: no data of its own; constructing it from a geometry of another
//! kind throws Base_Exception, and its accessors throw on a null view.
class MOVRIVIEW_EXPORT ModelPrs_MeasurementGeometry : public ModelPrs_Geometry
{
public:
    ModelPrs_MeasurementGeometry() noexcept = default;
    explicit ModelPrs_MeasurementGeometry (const ModelPrs_Geometry& theGeometry);

    const ModelPrs_Measurement& Measurement() const;
};

}
}

#endif
