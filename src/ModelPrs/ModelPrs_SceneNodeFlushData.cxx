/*
 * Pairs a representation with the callback to run for it; the pair counts as null when either half
 * is missing.
 */
#include <movri/ModelPrs_SceneNodeFlushData.hxx>

namespace movri {
namespace internal {

ModelPrs_SceneNodeFlushData::ModelPrs_SceneNodeFlushData() = default;

ModelPrs_SceneNodeFlushData::ModelPrs_SceneNodeFlushData (const ModelData_Representation& theRepresentation,
                                                          const std::shared_ptr<ModelPrs_RepresentationComputedCallback>& theCallback)
    : myRepresentation (theRepresentation), myCallback (theCallback)
{}

bool ModelPrs_SceneNodeFlushData::IsNull() const
{
    return myRepresentation.IsNull() || !myCallback;
}

// Compares identities, not contents: two representations match only if they share one
// implementation object, and likewise for the callbacks.
bool ModelPrs_SceneNodeFlushData::operator== (const ModelPrs_SceneNodeFlushData& theOther) const
{
    return myRepresentation.Impl() == theOther.myRepresentation.Impl() && myCallback == theOther.myCallback;
}

}
}
