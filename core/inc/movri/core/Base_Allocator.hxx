#ifndef _Base_Allocator_HeaderFile
#define _Base_Allocator_HeaderFile

#include <movri/core/Base_Macro.hxx>

#include <cstddef>
#include <new>

// The allocator of every implementation object. movri_malloc throws
// std::bad_alloc on failure and never returns null; movri_free accepts null.
extern "C" MOVRICORE_EXPORT void* movri_malloc (std::size_t theSize);
extern "C" MOVRICORE_EXPORT void  movri_free   (void* thePointer);

namespace movri {

//! Standard-conforming allocator over movri_malloc, for containers of core types.
template <typename T>
class Base_Allocator
{
public:
    typedef T value_type;

    Base_Allocator() noexcept = default;
    template <typename U> Base_Allocator (const Base_Allocator<U>&) noexcept {}

    T* allocate (std::size_t theN)
    {
        if (theN > static_cast<std::size_t> (-1) / sizeof (T)) {
            throw std::bad_alloc();
        }
        return static_cast<T*> (movri_malloc (theN * sizeof (T)));
    }
    void deallocate (T* thePointer, std::size_t) noexcept { movri_free (thePointer); }

    template <typename U> bool operator== (const Base_Allocator<U>&) const noexcept { return true; }
    template <typename U> bool operator!= (const Base_Allocator<U>&) const noexcept { return false; }
};

}

#endif
