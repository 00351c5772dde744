#ifndef _ModelPrs_OCCSceneEventImpl_HeaderFile
#define _ModelPrs_OCCSceneEventImpl_HeaderFile

#include <movri/ModelPrs_EventImpl.hxx>

#include <movri/core/Base_Allocator.hxx>

#include <list>
#include <utility>

namespace movri {
namespace internal {

//! Event payload carrying one batch of scene changes of one kind: the whole
//! list of nodes to display, erase, ghost, remove, move or re-colour that one
//! Update found. List nodes come from movri_malloc.
template <typename L>
class MOVRIVIEW_EXPORT ModelPrs_OCCSceneEventImpl : public ModelPrs_EventImpl
{
public:
    typedef std::list<L, movri::Base_Allocator<L>> ListType;

    ModelPrs_OCCSceneEventImpl() = default;
    explicit ModelPrs_OCCSceneEventImpl (const ListType& theList) : myList (theList) {}
    explicit ModelPrs_OCCSceneEventImpl (ListType&& theList) : myList (std::move (theList)) {}

    const ListType& List() const noexcept { return myList; }
    ListType&       ChangeList() noexcept { return myList; }

private:
    ListType myList;
};

}
}

#endif
