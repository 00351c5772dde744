/*
 * Represents display work for one geometry: the item keeps it beside the node and attributes held
 * by the base class, and Accept passes the item to the visitor. IsSameWork compares two such items
 * through this geometry.
 */
#include <movri/ModelPrs_OCCSceneGeometryDisplayerData.hxx>

#include <movri/ModelPrs_OCCSceneDisplayerDataVisitor.hxx>

namespace movri {
namespace internal {

ModelPrs_OCCSceneGeometryDisplayerData::ModelPrs_OCCSceneGeometryDisplayerData (const ModelPrs_SceneNode& theNode,
                                                                                const ModelPrs_SceneNodeDisplayAttributes::Values& theAttributes,
                                                                                const ModelPrs_Geometry& theGeometry)
    : ModelPrs_OCCSceneDisplayerData (theNode, theAttributes),
      myGeometry (theGeometry)
{}

ModelPrs_OCCSceneGeometryDisplayerData::~ModelPrs_OCCSceneGeometryDisplayerData() = default;

void ModelPrs_OCCSceneGeometryDisplayerData::Accept (ModelPrs_OCCSceneDisplayerDataVisitor& theVisitor)
{
    theVisitor.Visit (*this);
}

}
}
