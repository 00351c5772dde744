#ifndef _ModelPrs_OCCOpenGlBatchedProgram_HeaderFile
#define _ModelPrs_OCCOpenGlBatchedProgram_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <OpenGl_Workspace.hxx>

namespace movri {
namespace internal {

class ModelPrs_OCCOpenGlRendererGroup;

//! The batched-matrix drawing mode of a renderer group: while a Scope lives,
//! the group's aspects draw with programs that take each vertex's model
//! matrix from the matrix texture (unit 5) at the id in attribute 4.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlBatchedProgram
{
public:
    class Scope
    {
    public:
        Scope (const Handle(OpenGl_Workspace)& theWorkspace, const ModelPrs_OCCOpenGlRendererGroup& theGroup);
        ~Scope();

        Scope (const Scope&) = delete;
        Scope& operator= (const Scope&) = delete;

    private:
        const Handle(OpenGl_Workspace)&        myWorkspace;
        const ModelPrs_OCCOpenGlRendererGroup& myGroup;
    };
};

}
}

#endif
