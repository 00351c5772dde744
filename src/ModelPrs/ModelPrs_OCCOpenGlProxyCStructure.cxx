#include "ModelPrs_OCCOpenGlProxyCStructure.hxx"

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlProxyCStructure, OpenGl_Structure)

ModelPrs_OCCOpenGlProxyCStructure::ModelPrs_OCCOpenGlProxyCStructure (const Handle(Graphic3d_StructureManager)& theManager) :
    OpenGl_Structure (theManager)
{}

ModelPrs_OCCOpenGlProxyCStructure::~ModelPrs_OCCOpenGlProxyCStructure() = default;

void ModelPrs_OCCOpenGlProxyCStructure::SetDisplayMode (int /*theDisplayMode*/)
{
    // The batching renderer is not part of this build: nothing is batched.
}

}
}
