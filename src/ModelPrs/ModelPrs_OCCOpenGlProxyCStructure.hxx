#ifndef _ModelPrs_OCCOpenGlProxyCStructure_HeaderFile
#define _ModelPrs_OCCOpenGlProxyCStructure_HeaderFile

#include <OpenGl_Structure.hxx>

namespace movri {
namespace internal {

//! OpenGL structure of a presentation drawn by the batching renderer. The
//! presentation objects recognise it by a dynamic cast of their structure's
//! graphic structure and hand it their display mode from `Compute`.
//! While the batching renderer is not installed no structure of this class is
//! ever made, and the mode hand-over does nothing.
class ModelPrs_OCCOpenGlProxyCStructure : public OpenGl_Structure
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlProxyCStructure, OpenGl_Structure)

public:
    explicit ModelPrs_OCCOpenGlProxyCStructure (const Handle(Graphic3d_StructureManager)& theManager);
    ~ModelPrs_OCCOpenGlProxyCStructure() override;

    //! Chooses the batching kind of the structure from a presentation display
    //! mode; called before the presentation is cleared and rebuilt.
    void SetDisplayMode (int theDisplayMode);
};

}
}

#endif
