#ifndef _ModelPrs_SceneNodeFactoryImpl_HeaderFile
#define _ModelPrs_SceneNodeFactoryImpl_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeFactoryParameters.hxx>

#include <movri/core/Base_HandledObject.hxx>

#include <memory>

namespace movri {

class ModelData_BIMBaseObject;
class ModelData_BIMGeometryElement;
class ModelData_BIMModel;
class ModelData_Body;
class ModelData_BRepRepresentation;
class ModelData_DrawingElement;
class ModelData_DrawingSheet;
class ModelData_Model;
class ModelData_PMIGraphicalElement;
class ModelData_PolyVertexSet;
class ModelData_Representation;
class ModelData_RepresentationSelector;
class ModelData_SceneGraphElement;
class ModelPrs_Measurement;

namespace internal {

class ModelPrs_RepresentationComputedCallback;

//! Implementation of ModelPrs_SceneNodeFactory (see there); its one field is the
//! parameters. Also serves host libraries with the representation node whose
//! representation is computed by the scene at the next update.
class MOVRIVIEW_EXPORT ModelPrs_SceneNodeFactoryImpl : public Base_HandledObject
{
public:
    explicit ModelPrs_SceneNodeFactoryImpl (const ModelPrs_SceneNodeFactoryParameters& theParameters);
    ~ModelPrs_SceneNodeFactoryImpl() override;

    const ModelPrs_SceneNodeFactoryParameters& Parameters() const noexcept { return myParameters; }
    ModelPrs_SceneNodeFactoryParameters&       Parameters() noexcept { return myParameters; }

    //! The model's tree with representations chosen by the selector; a
    //! ModelData_RepresentationMaskSelector of exactly ModelData_RM_Any prefers
    //! polygonal representations.
    ModelPrs_SceneNode CreateGraph (const ModelData_Model& theModel, const ModelData_RepresentationSelector& theSelector) const;
    ModelPrs_SceneNode CreateGraph (const ModelData_BIMModel& theModel, const ModelData_RepresentationSelector& theSelector) const;
    ModelPrs_SceneNode CreateGraph (const ModelData_BIMGeometryElement& theElement, const ModelData_RepresentationSelector& theSelector) const;
    ModelPrs_SceneNode CreateGraph (const ModelData_DrawingSheet& theSheet) const;

    ModelPrs_SceneNode CreateNode (const ModelData_SceneGraphElement& theElement) const;
    ModelPrs_SceneNode CreateNode (const ModelData_Representation& theRepresentation) const;
    //! A node that asks the scene to compute the representation at the next
    //! update and then calls theCallback; null for a null representation, a
    //! node without request for an empty callback.
    ModelPrs_SceneNode CreateNode (const ModelData_Representation& theRepresentation,
                                   const std::shared_ptr<ModelPrs_RepresentationComputedCallback>& theCallback) const;
    ModelPrs_SceneNode CreateNode (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRepresentation) const;
    ModelPrs_SceneNode CreateNode (const ModelData_PolyVertexSet& theVertexSet) const;
    ModelPrs_SceneNode CreateNode (const ModelPrs_Measurement& theMeasurement) const;
    ModelPrs_SceneNode CreateNode (const ModelData_PMIGraphicalElement& theElement) const;
    ModelPrs_SceneNode CreateNode (const ModelData_DrawingElement& theElement) const;
    ModelPrs_SceneNode CreateNode (const ModelData_BIMBaseObject& theObject) const;

private:
    //! A new node with the geometry the geometry factory makes of the content, if any.
    template <typename Content>
    ModelPrs_SceneNode geometryNode (const Content& theContent) const;

private:
    ModelPrs_SceneNodeFactoryParameters myParameters;
};

}
}

#endif
