#ifndef _ModelPrs_SceneNodeFlushData_HeaderFile
#define _ModelPrs_SceneNodeFlushData_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_RepresentationComputedCallback.hxx>

#include <movri/core/ModelData_Representation.hxx>

#include <memory>

namespace movri {
namespace internal {

//! A request to compute a representation at the next update. Null when the
//! representation is null or the callback is empty.
class MOVRIVIEW_EXPORT ModelPrs_SceneNodeFlushData
{
public:
    ModelPrs_SceneNodeFlushData();
    ModelPrs_SceneNodeFlushData (const ModelData_Representation& theRepresentation,
                                 const std::shared_ptr<ModelPrs_RepresentationComputedCallback>& theCallback);

    bool IsNull() const;

    const ModelData_Representation& Representation() const { return myRepresentation; }
    const std::shared_ptr<ModelPrs_RepresentationComputedCallback>& Callback() const { return myCallback; }

    //! Same representation object and same callback pointer.
    bool operator== (const ModelPrs_SceneNodeFlushData& theOther) const;
    bool operator!= (const ModelPrs_SceneNodeFlushData& theOther) const { return !(*this == theOther); }

private:
    ModelData_Representation                                 myRepresentation;
    std::shared_ptr<ModelPrs_RepresentationComputedCallback> myCallback;
};

}
}

#endif
