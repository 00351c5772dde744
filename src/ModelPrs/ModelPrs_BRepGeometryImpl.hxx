#ifndef _ModelPrs_BRepGeometryImpl_HeaderFile
#define _ModelPrs_BRepGeometryImpl_HeaderFile

#include <movri/ModelPrs_GeometryImpl.hxx>

#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>

namespace movri {
namespace internal {

//! B-rep content (a body or a whole representation) with the parameters it is
//! meshed with when it has no triangulation. The parameters take no part in
//! equality or hashing.
class ModelPrs_BRepGeometryImpl : public ModelPrs_GeometryImpl
{
public:
    const ModelAlgo_BRepMesherParameters& BRepMesherParameters() const noexcept { return myParameters; }

protected:
    explicit ModelPrs_BRepGeometryImpl (const ModelAlgo_BRepMesherParameters& theParameters)
        : myParameters (theParameters) {}

private:
    ModelAlgo_BRepMesherParameters myParameters;
};

}
}

#endif
