/*
 * Holds the node and the display attributes of one piece of display work, and decides when two
 * pieces are the same work. The concurrent displayer relies on IsSameWork to defer an item while
 * an equal one is in flight. The comparison looks at the geometry or the representation, not at
 * the node or the attributes stored here, so two nodes can stand for the same work.
 */
#include <movri/ModelPrs_OCCSceneDisplayerData.hxx>

#include <movri/ModelPrs_BodyGeometry.hxx>
#include <movri/ModelPrs_GeometryType.hxx>
#include <movri/ModelPrs_OCCSceneFlushDisplayerData.hxx>
#include <movri/ModelPrs_OCCSceneGeometryDisplayerData.hxx>

#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_Representation.hxx>

namespace movri {
namespace internal {

ModelPrs_OCCSceneDisplayerData::ModelPrs_OCCSceneDisplayerData (const ModelPrs_SceneNode& theNode,
                                                                const ModelPrs_SceneNodeDisplayAttributes::Values& theAttributes)
    : myNode (theNode),
      myDisplayMode (theAttributes.DisplayMode),
      mySelectionMode (theAttributes.SelectionMode),
      myAppearance (theAttributes.Appearance),
      myTransformation (theAttributes.Transformation),
      myVisibilityMode (theAttributes.VisibilityMode)
{}

ModelPrs_OCCSceneDisplayerData::~ModelPrs_OCCSceneDisplayerData() = default;

bool ModelPrs_OCCSceneDisplayerData::IsSameWork (const boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>& theA,
                                                 const boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>& theB)
{
    if (!theA || !theB) {
        return !theA && !theB;
    }
    if (const auto* aGeometryA = dynamic_cast<const ModelPrs_OCCSceneGeometryDisplayerData*> (theA.get())) {
        const auto* aGeometryB = dynamic_cast<const ModelPrs_OCCSceneGeometryDisplayerData*> (theB.get());
        if (aGeometryB == nullptr) {
            return false;
        }
        const ModelPrs_Geometry& aFirst  = aGeometryA->Geometry();
        const ModelPrs_Geometry& aSecond = aGeometryB->Geometry();
        // Two bodies are compared by IsSame on the bodies themselves; other geometry falls back to
        // the equality of the geometry objects.
        if (aFirst.Type() == ModelPrs_GT_Body && aSecond.Type() == ModelPrs_GT_Body) {
            return ModelPrs_BodyGeometry (aFirst).Body().IsSame (ModelPrs_BodyGeometry (aSecond).Body());
        }
        return aFirst == aSecond;
    }
    // Two flush items match when their representations share one implementation, which keeps two
    // threads from computing it at once.
    if (const auto* aFlushA = dynamic_cast<const ModelPrs_OCCSceneFlushDisplayerData*> (theA.get())) {
        const auto* aFlushB = dynamic_cast<const ModelPrs_OCCSceneFlushDisplayerData*> (theB.get());
        return aFlushB != nullptr
            && aFlushA->FlushData().Representation().Impl() == aFlushB->FlushData().Representation().Impl();
    }
    // Any other kind matches nothing, not even itself, so such an item is never deferred.
    return false;
}

}
}
