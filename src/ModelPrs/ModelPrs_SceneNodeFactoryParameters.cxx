/*
 * Keeps mesher settings in a reference-counted object that may be absent. Reading with no such
 * object gives medium-quality defaults, while the first write creates the object and later writes
 * change it in place, so handles that share it see the new value.
 */
#include <movri/ModelPrs_SceneNodeFactoryParameters.hxx>

#include "ModelPrs_SceneNodeFactoryParametersImpl.hxx"

namespace movri {

using internal::ModelPrs_SceneNodeFactoryParametersImpl;

ModelPrs_SceneNodeFactoryParameters::ModelPrs_SceneNodeFactoryParameters (const ModelAlgo_BRepMesherParameters& theParameters)
    : Base_PublicObject (new ModelPrs_SceneNodeFactoryParametersImpl (theParameters))
{}

const ModelAlgo_BRepMesherParameters& ModelPrs_SceneNodeFactoryParameters::MesherParameters() const
{
    // A function-local static outlives the call, so returning a reference to it is valid.
    static const ModelAlgo_BRepMesherParameters THE_DEFAULT (ModelAlgo_BRepMesherParameters::Medium, true);
    return IsNull() ? THE_DEFAULT : Impl<ModelPrs_SceneNodeFactoryParametersImpl>()->myMesherParameters;
}

void ModelPrs_SceneNodeFactoryParameters::SetMesherParameters (const ModelAlgo_BRepMesherParameters& theParameters)
{
    if (IsNull()) {
        SetImpl (new ModelPrs_SceneNodeFactoryParametersImpl (theParameters));
        return;
    }
    Impl<ModelPrs_SceneNodeFactoryParametersImpl>()->myMesherParameters = theParameters;
}

}
