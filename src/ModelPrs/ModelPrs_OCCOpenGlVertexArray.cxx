/*
 * Manages vertex array objects, one name per OpenGL context, because these objects are not shared
 * between contexts. Create must succeed for a context before Bind is used with it. Bind remembers
 * the previous binding in a single field, so each Bind needs its Unbind before the next one.
 */
#include <movri/ModelPrs_OCCOpenGlVertexArray.hxx>

#include <movri/core/Base_Logger.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_GlCore30.hxx>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlVertexArray, OpenGl_Resource)

namespace {
// GL_VERTEX_ARRAY_BINDING (OpenGL 3.0).
constexpr GLenum THE_VERTEX_ARRAY_BINDING = 0x85B5;
}

ModelPrs_OCCOpenGlVertexArray::~ModelPrs_OCCOpenGlVertexArray()
{
    // Without a context no GL object can be deleted, so this call returns at once. Names still in
    // use must be released earlier, with their context.
    Release (nullptr);
    myNames.clear();
}

unsigned int ModelPrs_OCCOpenGlVertexArray::Name (const OpenGl_Context* theCtx) const
{
    auto anIter = myNames.find (theCtx);
    return anIter == myNames.end() ? 0u : anIter->second;
}

bool ModelPrs_OCCOpenGlVertexArray::Create (const OpenGl_Context& theCtx)
{
    if (Name (&theCtx) != 0u) {
        return true;
    }
    if (theCtx.core30 == nullptr || !theCtx.IsValid()) {
        return false;
    }
    GLuint aName = 0;
    theCtx.core30->glGenVertexArrays (1, &aName);
    // A failed generation stores 0, which Name reports like a missing entry, so a later Create
    // tries again.
    myNames[&theCtx] = aName;
    return aName != 0u;
}

void ModelPrs_OCCOpenGlVertexArray::Bind (const OpenGl_Context& theCtx)
{
    GLint aBinding = 0;
    theCtx.core11fwd->glGetIntegerv (THE_VERTEX_ARRAY_BINDING, &aBinding);
    mySavedBinding = aBinding;
    theCtx.core30->glBindVertexArray (Name (&theCtx));
}

void ModelPrs_OCCOpenGlVertexArray::Unbind (const OpenGl_Context& theCtx)
{
    theCtx.core30->glBindVertexArray (static_cast<GLuint> (mySavedBinding));
    mySavedBinding = 0;
}

void ModelPrs_OCCOpenGlVertexArray::Release (OpenGl_Context* theCtx)
{
    if (theCtx == nullptr) {
        return;
    }
    auto anIter = myNames.find (theCtx);
    if (anIter == myNames.end() || anIter->second == 0u) {
        return;
    }
    // For a context no longer valid, the name is just forgotten without a GL call.
    if (theCtx->core30 != nullptr && theCtx->IsValid()) {
        theCtx->core30->glDeleteVertexArrays (1, &anIter->second);
    }
    myNames.erase (anIter);
}

bool ModelPrs_OCCOpenGlVertexArray::IsAvailable (const OpenGl_Context& theCtx)
{
    // An error left pending by an earlier call would otherwise be read as a failure of the query
    // below. A context that does not know the binding answers with an error.
    theCtx.core11fwd->glGetError();
    GLint aValue = -1;
    theCtx.core11fwd->glGetIntegerv (THE_VERTEX_ARRAY_BINDING, &aValue);
    const GLenum anError = theCtx.core11fwd->glGetError();
    MOVRI_LOG (2, "Checking GL_VERTEX_ARRAY_BINDING: value is " << aValue << "; error is " << anError);
    return anError == GL_NO_ERROR;
}

}
}
