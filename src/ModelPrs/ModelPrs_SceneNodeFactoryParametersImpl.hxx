/*
 * Holds one copy of the mesher parameters in a reference-counted object.
 */
#ifndef _ModelPrs_SceneNodeFactoryParametersImpl_HeaderFile
#define _ModelPrs_SceneNodeFactoryParametersImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>

namespace movri {
namespace internal {

//! The shared value behind ModelPrs_SceneNodeFactoryParameters.
class ModelPrs_SceneNodeFactoryParametersImpl : public Base_HandledObject
{
public:
    explicit ModelPrs_SceneNodeFactoryParametersImpl (const ModelAlgo_BRepMesherParameters& theParameters)
        : myMesherParameters (theParameters) {}

    // Public because the handle class assigns it directly and returns a reference to it, which
    // stays valid only while this object lives.
    ModelAlgo_BRepMesherParameters myMesherParameters;
};

}
}

#endif
