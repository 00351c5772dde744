#ifndef _ModelPrs_OneValueEventImpl_HeaderFile
#define _ModelPrs_OneValueEventImpl_HeaderFile

#include <movri/ModelPrs_EventImpl.hxx>

#include <utility>

namespace movri {
namespace internal {

//! Event payload carrying one value of type T (a selection, a pair of
//! selections, a filter mask, a barrier listener, a view-port setting).
template <typename T>
class MOVRIVIEW_EXPORT ModelPrs_OneValueEventImpl : public ModelPrs_EventImpl
{
public:
    explicit ModelPrs_OneValueEventImpl (const T& theValue) : myValue (theValue) {}
    explicit ModelPrs_OneValueEventImpl (T&& theValue) : myValue (std::move (theValue)) {}

    const T& Value() const noexcept { return myValue; }
    //! For a handler that takes the value out (to let it go where it decides).
    T&       ChangeValue() noexcept { return myValue; }

private:
    T myValue;
};

}
}

#endif
