/*
 * Supplies an allocation pair that throws instead of returning null, and lets an object delete
 * itself.
 */
#include <movri/core/Base_HandledObject.hxx>

#include <cstdlib>

extern "C" void* movri_malloc (std::size_t theSize)
{
    // malloc(0) may return null, which would look like a failure.
    void* aPointer = std::malloc (theSize == 0 ? 1 : theSize);
    if (!aPointer) {
        throw std::bad_alloc();
    }
    return aPointer;
}

extern "C" void movri_free (void* thePointer)
{
    std::free (thePointer);
}

namespace movri {

Base_HandledObject::~Base_HandledObject() = default;

void Base_HandledObject::Delete() const
{
    // The object must come from new, and must not be used afterwards.
    delete this;
}

}
