#ifndef _ModelPrs_OCCOpenGlVertexArray_HeaderFile
#define _ModelPrs_OCCOpenGlVertexArray_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <OpenGl_Resource.hxx>

#include <map>

namespace movri {
namespace internal {

//! The vertex array objects of one merged array, one per OpenGL context.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlVertexArray : public OpenGl_Resource
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlVertexArray, OpenGl_Resource)

public:
    ModelPrs_OCCOpenGlVertexArray() = default;
    ~ModelPrs_OCCOpenGlVertexArray() override;

    //! The name made in theCtx; 0 when none was made yet.
    unsigned int Name (const OpenGl_Context* theCtx) const;

    //! Makes a name in theCtx when it has none. False without OpenGL 3.0.
    bool Create (const OpenGl_Context& theCtx);

    //! Saves the current binding and binds this context's name.
    void Bind (const OpenGl_Context& theCtx);

    //! Binds the saved binding again.
    void Unbind (const OpenGl_Context& theCtx);

    //! Deletes the name made in theCtx only.
    void Release (OpenGl_Context* theCtx) override;
    Standard_Size EstimatedDataSize() const override { return 0; }

    //! Whether the context offers vertex array objects; logs its probe at level 2.
    static bool IsAvailable (const OpenGl_Context& theCtx);

private:
    std::map<const OpenGl_Context*, unsigned int> myNames;
    int                                           mySavedBinding = 0;
};

}
}

#endif
