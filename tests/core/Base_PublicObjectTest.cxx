/*
 * Checks that copies of a public object share one implementation, which is destroyed with its last
 * holder, and that an exception keeps its message.
 */
#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_PublicObject.hxx>

#include <gtest/gtest.h>

using namespace movri;

namespace {

struct CountedImpl : public Base_HandledObject
{
    explicit CountedImpl (int* theDestroyed) : myDestroyed (theDestroyed) {}
    // Counts in an integer owned by the test, because the object's own fields are gone once it is
    // destroyed.
    ~CountedImpl() override { ++*myDestroyed; }
    int* myDestroyed;
};

}

TEST (Base_PublicObject, CopiesShareAndLastHolderDestroys)
{
    int aDestroyed = 0;
    {
        Base_PublicObject anObject (new CountedImpl (&aDestroyed));
        EXPECT_FALSE (anObject.IsNull());
        Base_PublicObject aCopy = anObject;
        EXPECT_TRUE (aCopy.IsSame (anObject));
        EXPECT_EQ (anObject.Impl(), aCopy.Impl());
        EXPECT_EQ (Base_HandleHash() (anObject), Base_HandleHash() (aCopy));
        anObject.Nullify();
        EXPECT_TRUE (anObject.IsNull());
        // aCopy still holds the implementation, so nullifying the first holder must not destroy
        // it.
        EXPECT_EQ (aDestroyed, 0);
    }
    // The end of the block releases aCopy; a count of 1 rules out both a leak and a double delete.
    EXPECT_EQ (aDestroyed, 1);
}

TEST (Base_PublicObject, DefaultIsNull)
{
    Base_PublicObject anObject;
    EXPECT_TRUE (anObject.IsNull());
    EXPECT_EQ (anObject.Impl(), nullptr);
}

TEST (Base_Exception, KeepsMessage)
{
    try {
        throw Base_Exception ("bad input: null node");
    } catch (const Base_Exception& anE) {
        EXPECT_STREQ (anE.What(), "bad input: null node");
    }
}
