#ifndef _ModelPrs_GeometryHash_HeaderFile
#define _ModelPrs_GeometryHash_HeaderFile

#include <movri/ModelPrs_Geometry.hxx>

#include <cstddef>

namespace movri {

//! Hash of a geometry that agrees with its equality: 0 for a null geometry.
struct MOVRIVIEW_EXPORT ModelPrs_GeometryHash
{
    std::size_t operator() (const ModelPrs_Geometry& theGeometry) const;
};

}

#endif
