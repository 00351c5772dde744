#ifndef _ModelPrs_OCCSceneDisplayerData_HeaderFile
#define _ModelPrs_OCCSceneDisplayerData_HeaderFile

#include <movri/ModelPrs_DisplayMode.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeDisplayAttributes.hxx>
#include <movri/ModelPrs_SelectionMode.hxx>
#include <movri/ModelPrs_VisibilityMode.hxx>

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace movri {
namespace internal {

class ModelPrs_OCCSceneDisplayerDataVisitor;

//! One unit of presentation work found by the update walk: a node with the
//! display attributes it inherits at that moment, so that building can run
//! later and on other threads without walking the tree again. Made on the
//! Update thread, read-only afterwards.
class MOVRIVIEW_EXPORT ModelPrs_OCCSceneDisplayerData : public Base_HandledObject
{
public:
    ModelPrs_OCCSceneDisplayerData (const ModelPrs_SceneNode& theNode,
                                    const ModelPrs_SceneNodeDisplayAttributes::Values& theAttributes);
    ~ModelPrs_OCCSceneDisplayerData() override;

    virtual void Accept (ModelPrs_OCCSceneDisplayerDataVisitor& theVisitor) = 0;

    const ModelPrs_SceneNode&       Node() const noexcept { return myNode; }
    ModelPrs_SceneNode&             ChangeNode() noexcept { return myNode; }
    std::int32_t                    DisplayMode() const noexcept { return myDisplayMode; }
    std::int32_t                    SelectionMode() const noexcept { return mySelectionMode; }
    const ModelData_Appearance&     Appearance() const noexcept { return myAppearance; }
    const ModelData_Transformation& Transformation() const noexcept { return myTransformation; }
    std::int32_t                    VisibilityMode() const noexcept { return myVisibilityMode; }

    //! The same-work test of the concurrent displayer: two items that must not
    //! be built at the same time (equal geometries, the same body shape, or the
    //! same pending representation).
    static bool IsSameWork (const boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>& theA,
                            const boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>& theB);

private:
    ModelPrs_SceneNode       myNode;
    std::int32_t             myDisplayMode;
    std::int32_t             mySelectionMode;
    ModelData_Appearance     myAppearance;
    ModelData_Transformation myTransformation;
    std::int32_t             myVisibilityMode;
};

}
}

#endif
