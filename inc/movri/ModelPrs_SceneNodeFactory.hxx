#ifndef _ModelPrs_SceneNodeFactory_HeaderFile
#define _ModelPrs_SceneNodeFactory_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeFactoryParameters.hxx>

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_RepresentationMask.hxx>

namespace movri {

class Base_UTF16String;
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
class ModelData_SceneGraphElement;
class ModelPrs_Measurement;

namespace internal {
class ModelPrs_SceneNodeFactoryImpl;
}

//! Turns core content into scene-node trees: one node per scene-graph element
//! (with its appearance and, for instances, its placement) and, for each part,
//! one child showing the chosen representation. The trees show nothing until
//! they are added to a scene and the scene is updated. Geometries are interned,
//! so a part placed twice gives two nodes sharing one geometry object.
//!
//! Null inputs give null nodes (graphs, representations) or new nodes without
//! geometry (single objects). Errors of the core while walking propagate. A
//! factory may be used from any thread; it keeps nothing between calls but its
//! parameters.
class MOVRIVIEW_EXPORT ModelPrs_SceneNodeFactory : public Base_PublicObject
{
public:
    //! A factory with new default parameters.
    ModelPrs_SceneNodeFactory();
    //! A factory sharing theParameters: later changes to them affect it.
    explicit ModelPrs_SceneNodeFactory (const ModelPrs_SceneNodeFactoryParameters& theParameters);

    const ModelPrs_SceneNodeFactoryParameters& Parameters() const;
    ModelPrs_SceneNodeFactoryParameters&       Parameters();

    //! The model's tree, each part shown with its representation chosen by the
    //! mask (under ModelData_RM_Any a polygonal representation is preferred).
    //! Null for an empty model; a plain node grouping the roots when there are several.
    ModelPrs_SceneNode CreateGraph (const ModelData_Model& theModel, ModelData_RepresentationMask theMask) const;
    //! The same, choosing the representations stored under the name.
    ModelPrs_SceneNode CreateGraph (const ModelData_Model& theModel, const Base_UTF16String& theName) const;
    //! The tree of a BIM model; null when it offers nothing, a plain node
    //! grouping the top-level objects when there are several.
    ModelPrs_SceneNode CreateGraph (const ModelData_BIMModel& theModel, ModelData_RepresentationMask theMask) const;
    ModelPrs_SceneNode CreateGraph (const ModelData_BIMModel& theModel, const Base_UTF16String& theName) const;
    //! A node holding the geometry of the element and of its prototype chain
    //! (no placement or appearance of its own).
    ModelPrs_SceneNode CreateGraph (const ModelData_BIMGeometryElement& theElement, ModelData_RepresentationMask theMask) const;
    ModelPrs_SceneNode CreateGraph (const ModelData_BIMGeometryElement& theElement, const Base_UTF16String& theName) const;
    //! A node per view, with its elements sorted into curve, hatch, dimension and
    //! text groups; null when no view gives a node.
    ModelPrs_SceneNode CreateGraph (const ModelData_DrawingSheet& theSheet) const;

    //! A node with the element's appearance and, for an instance, its transformation
    //! when it is not the identity; no children.
    ModelPrs_SceneNode CreateNode (const ModelData_SceneGraphElement& theElement) const;
    //! The node showing the representation; null for a null representation.
    ModelPrs_SceneNode CreateNode (const ModelData_Representation& theRepresentation) const;
    //! A node showing one body of the representation, with the representation's
    //! appearance of that body.
    ModelPrs_SceneNode CreateNode (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRepresentation) const;
    ModelPrs_SceneNode CreateNode (const ModelData_PolyVertexSet& theVertexSet) const;
    ModelPrs_SceneNode CreateNode (const ModelPrs_Measurement& theMeasurement) const;
    ModelPrs_SceneNode CreateNode (const ModelData_PMIGraphicalElement& theElement) const;
    //! A node showing the drawing element, without appearance or layer visibility.
    ModelPrs_SceneNode CreateNode (const ModelData_DrawingElement& theElement) const;
    //! A node with the object's placement and material appearance when it is a
    //! BIM geometry element; no children.
    ModelPrs_SceneNode CreateNode (const ModelData_BIMBaseObject& theObject) const;

    internal::ModelPrs_SceneNodeFactoryImpl* Impl() const noexcept;
};

}

#endif
