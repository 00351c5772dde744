#ifndef _Base_HandledObject_HeaderFile
#define _Base_HandledObject_HeaderFile

#include <movri/core/Base_Allocator.hxx>

#include <atomic>
#include <cstddef>

namespace movri {

//! Base of every reference-counted implementation object.
//! Objects are allocated with movri_malloc (through the class operator new)
//! and freed with movri_free when the last reference goes. The count is atomic,
//! so references may be taken and dropped from any thread.
class MOVRICORE_EXPORT Base_HandledObject
{
public:
    Base_HandledObject() noexcept : myRefCount (0) {}
    Base_HandledObject (const Base_HandledObject&) noexcept : myRefCount (0) {}
    Base_HandledObject& operator= (const Base_HandledObject&) noexcept { return *this; }
    virtual ~Base_HandledObject();

    //! Destroys the object; called when the count drops to zero.
    virtual void Delete() const;

    void AddRef() const noexcept { myRefCount.fetch_add (1, std::memory_order_relaxed); }
    void Release() const noexcept
    {
        if (myRefCount.fetch_sub (1, std::memory_order_acq_rel) == 1) {
            Delete();
        }
    }
    int RefCount() const noexcept { return myRefCount.load (std::memory_order_relaxed); }

    static void* operator new (std::size_t theSize) { return movri_malloc (theSize); }
    static void  operator delete (void* thePointer) noexcept { movri_free (thePointer); }
    static void* operator new (std::size_t, void* thePlace) noexcept { return thePlace; }
    static void  operator delete (void*, void*) noexcept {}

private:
    mutable std::atomic<int> myRefCount;
};

// boost::intrusive_ptr hooks.
inline void intrusive_ptr_add_ref (const Base_HandledObject* theObject) noexcept { theObject->AddRef(); }
inline void intrusive_ptr_release (const Base_HandledObject* theObject) noexcept { theObject->Release(); }

}

#endif
