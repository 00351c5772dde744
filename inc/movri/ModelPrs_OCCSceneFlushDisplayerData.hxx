#ifndef _ModelPrs_OCCSceneFlushDisplayerData_HeaderFile
#define _ModelPrs_OCCSceneFlushDisplayerData_HeaderFile

#include <movri/ModelPrs_OCCSceneDisplayerData.hxx>
#include <movri/ModelPrs_SceneNodeFlushData.hxx>

#include <utility>
#include <vector>

namespace movri {

class Base_ProgressStatus;

namespace internal {

//! Displayer data that first computes a representation the node asked for
//! (the host's flush request), then builds what the computation yields.
class MOVRIVIEW_EXPORT ModelPrs_OCCSceneFlushDisplayerData : public ModelPrs_OCCSceneDisplayerData
{
public:
    typedef std::vector<boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>> DataVector;

    ModelPrs_OCCSceneFlushDisplayerData (const ModelPrs_SceneNode& theNode,
                                         const ModelPrs_SceneNodeDisplayAttributes::Values& theAttributes,
                                         const ModelPrs_SceneNodeFlushData& theRequest);
    ~ModelPrs_OCCSceneFlushDisplayerData() override;

    void Accept (ModelPrs_OCCSceneDisplayerDataVisitor& theVisitor) override;

    const ModelPrs_SceneNodeFlushData& FlushData() const noexcept { return myRequest; }

    //! Computes the representation and calls the host's callback (guarded as
    //! "Flush displayer data"), clears the node's request and walks the node
    //! again. Returns whether the computation succeeded and the displayer data
    //! of the children that need a presentation. Runs on the building thread.
    std::pair<bool, DataVector> Get (const Base_ProgressStatus& theStatus);

private:
    ModelPrs_SceneNodeFlushData myRequest;
};

}
}

#endif
