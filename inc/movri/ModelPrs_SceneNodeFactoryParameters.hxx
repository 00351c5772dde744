#ifndef _ModelPrs_SceneNodeFactoryParameters_HeaderFile
#define _ModelPrs_SceneNodeFactoryParameters_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>

namespace movri {

//! Parameters of a ModelPrs_SceneNodeFactory: how B-rep content shown by the
//! factory's nodes is meshed when it has no triangulation yet. Copies share the
//! parameters. Not locked: do not change them while a conversion uses them.
class MOVRIVIEW_EXPORT ModelPrs_SceneNodeFactoryParameters : public Base_PublicObject
{
public:
    explicit ModelPrs_SceneNodeFactoryParameters (
        const ModelAlgo_BRepMesherParameters& theParameters = ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Medium, true));

    const ModelAlgo_BRepMesherParameters& MesherParameters() const;
    void SetMesherParameters (const ModelAlgo_BRepMesherParameters& theParameters);
};

}

#endif
