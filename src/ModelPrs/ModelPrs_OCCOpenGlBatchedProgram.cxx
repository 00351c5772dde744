#include <movri/ModelPrs_OCCOpenGlBatchedProgram.hxx>

#include <movri/ModelPrs_OCCOpenGlRendererGroup.hxx>

namespace movri {
namespace internal {

ModelPrs_OCCOpenGlBatchedProgram::Scope::Scope (const Handle(OpenGl_Workspace)& theWorkspace,
                                                const ModelPrs_OCCOpenGlRendererGroup& theGroup)
    : myWorkspace (theWorkspace), myGroup (theGroup)
{}

ModelPrs_OCCOpenGlBatchedProgram::Scope::~Scope() = default;

}
}
