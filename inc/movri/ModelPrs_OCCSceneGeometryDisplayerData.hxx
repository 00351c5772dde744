/*
 * Carries one geometry together with a node and its display attributes, so that a visitor
 * dispatched through Accept can read it back with Geometry().
 */
#ifndef _ModelPrs_OCCSceneGeometryDisplayerData_HeaderFile
#define _ModelPrs_OCCSceneGeometryDisplayerData_HeaderFile

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_OCCSceneDisplayerData.hxx>

namespace movri {
namespace internal {

//! Displayer data that builds the presentation of the node's geometry.
class MOVRIVIEW_EXPORT ModelPrs_OCCSceneGeometryDisplayerData : public ModelPrs_OCCSceneDisplayerData
{
public:
    ModelPrs_OCCSceneGeometryDisplayerData (const ModelPrs_SceneNode& theNode,
                                            const ModelPrs_SceneNodeDisplayAttributes::Values& theAttributes,
                                            const ModelPrs_Geometry& theGeometry);
    ~ModelPrs_OCCSceneGeometryDisplayerData() override;

    void Accept (ModelPrs_OCCSceneDisplayerDataVisitor& theVisitor) override;

    // Refers to the member itself, so the reference must not outlive this object.
    const ModelPrs_Geometry& Geometry() const noexcept { return myGeometry; }

private:
    // Held by value, so it does not depend on the lifetime of the constructor's argument.
    ModelPrs_Geometry myGeometry;
};

}
}

#endif
