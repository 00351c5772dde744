/*
 * Keeps a counted object alive by pairing one AddRef with one Release for each non-null handle.
 * Both assignments and Nullify swap with a temporary, whose destructor then drops the old
 * reference.
 */
#ifndef _Base_Handle_HeaderFile
#define _Base_Handle_HeaderFile

#include <movri/core/Base_HandledObject.hxx>

#include <utility>

namespace movri {

//! Counted reference to a Base_HandledObject. Null by default.
class Base_Handle
{
public:
    Base_Handle() noexcept : myObject (nullptr) {}
    // The count lives in the object and starts at 0, so the first handle raises it to 1.
    explicit Base_Handle (Base_HandledObject* theObject) noexcept : myObject (theObject)
    {
        if (myObject) { myObject->AddRef(); }
    }
    Base_Handle (const Base_Handle& theOther) noexcept : myObject (theOther.myObject)
    {
        if (myObject) { myObject->AddRef(); }
    }
    Base_Handle (Base_Handle&& theOther) noexcept : myObject (theOther.myObject) { theOther.myObject = nullptr; }
    ~Base_Handle() { if (myObject) { myObject->Release(); } }

    Base_Handle& operator= (const Base_Handle& theOther) noexcept
    {
        // Takes the new reference before the old one goes: self-assignment of a sole handle counts
        // 1, 2, 1, so the object survives.
        Base_Handle aCopy (theOther);
        Swap (aCopy);
        return *this;
    }
    Base_Handle& operator= (Base_Handle&& theOther) noexcept
    {
        Base_Handle aCopy (std::move (theOther));
        Swap (aCopy);
        return *this;
    }

    void Swap (Base_Handle& theOther) noexcept { std::swap (myObject, theOther.myObject); }
    void Nullify() noexcept { Base_Handle().Swap (*this); }

    // Adds no reference; the pointer is good only while some handle holds the object.
    Base_HandledObject* Get() const noexcept { return myObject; }
    bool IsNull() const noexcept { return myObject == nullptr; }

    bool operator== (const Base_Handle& theOther) const noexcept { return myObject == theOther.myObject; }
    bool operator!= (const Base_Handle& theOther) const noexcept { return myObject != theOther.myObject; }

private:
    Base_HandledObject* myObject;
};

}

#endif
