/*
 * Stores a point set entirely in the fields of the vertex-set base, since separate points need no
 * table of starts or indices.
 */
#ifndef _ModelData_PolyPointSetImpl_HeaderFile
#define _ModelData_PolyPointSetImpl_HeaderFile

#include <movri/core/ModelData_PolyVertexSetImpl.hxx>

namespace movri {

//! Implementation of ModelData_PolyPointSet.
class MOVRICORE_EXPORT ModelData_PolyPointSetImpl : public ModelData_PolyVertexSetImpl
{
public:
    ModelData_PolyPointSetImpl() = default;
    ~ModelData_PolyPointSetImpl() override;

    int TypeId() const noexcept override;

    // Exposes the protected base append; a non-null theColors must hold theCount entries.
    void AddPoints (const ModelData_Point* thePoints, std::size_t theCount, const ModelData_Color* theColors)
    { AddVertices (thePoints, theCount, theColors); }
};

}

#endif
