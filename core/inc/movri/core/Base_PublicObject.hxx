#ifndef _Base_PublicObject_HeaderFile
#define _Base_PublicObject_HeaderFile

#include <movri/core/Base_Handle.hxx>

#include <cstddef>
#include <functional>

namespace movri {

//! Base of every public class: a value-like handle holding one counted
//! reference to an implementation object. Copies share the implementation;
//! a default-constructed object is null (a valid empty value).
class MOVRICORE_EXPORT Base_PublicObject
{
public:
    //! Tag for constructors that create a new implementation.
    struct initialized {};

    Base_PublicObject() noexcept = default;
    explicit Base_PublicObject (Base_HandledObject* theImpl) noexcept : myImpl (theImpl) {}

    bool IsNull() const noexcept { return myImpl.IsNull(); }
    void Nullify() noexcept { myImpl.Nullify(); }

    //! The implementation object, or null.
    Base_HandledObject* Impl() const noexcept { return myImpl.Get(); }

    //! The implementation cast to a known type; null when there is none.
    template <typename T> T* Impl() const noexcept { return static_cast<T*> (myImpl.Get()); }

    //! True when both share the same implementation.
    bool IsSame (const Base_PublicObject& theOther) const noexcept { return myImpl == theOther.myImpl; }

protected:
    void SetImpl (Base_HandledObject* theImpl) noexcept { myImpl = Base_Handle (theImpl); }

private:
    Base_Handle myImpl;
};

//! Identity hash of a public object: hashes the implementation pointer.
struct Base_HandleHash
{
    std::size_t operator() (const Base_PublicObject& theObject) const noexcept
    {
        return std::hash<const void*>() (theObject.Impl());
    }
};

//! Identity equality matching Base_HandleHash.
struct Base_HandleEqual
{
    bool operator() (const Base_PublicObject& theA, const Base_PublicObject& theB) const noexcept
    {
        return theA.Impl() == theB.Impl();
    }
};

}

#endif
