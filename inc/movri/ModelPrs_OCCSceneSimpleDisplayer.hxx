#ifndef _ModelPrs_OCCSceneSimpleDisplayer_HeaderFile
#define _ModelPrs_OCCSceneSimpleDisplayer_HeaderFile

#include <movri/ModelPrs_OCCSceneBaseDisplayer.hxx>

namespace movri {
namespace internal {

//! Builds and displays the items one after the other on the calling thread.
class MOVRIVIEW_EXPORT ModelPrs_OCCSceneSimpleDisplayer : public ModelPrs_OCCSceneBaseDisplayer
{
public:
    using ModelPrs_OCCSceneBaseDisplayer::ModelPrs_OCCSceneBaseDisplayer;

    void Display (const DataVector& theItems) override;
};

}
}

#endif
