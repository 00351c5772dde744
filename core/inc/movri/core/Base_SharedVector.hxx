#ifndef _Base_SharedVector_HeaderFile
#define _Base_SharedVector_HeaderFile

#include <memory>
#include <utility>
#include <vector>

namespace movri {

//! A vector that several owners may hold without copying it: Share() hands
//! out the values as they are, and a change made while they are shared
//! first copies them, so that what was shared never changes. A holder of a
//! share keeps the values alive after this vector is gone.
//! Reading from several threads is safe; a change must not meet a read or
//! a Share() of the same object.
template <typename Value>
class Base_SharedVector
{
public:
    using Vector = std::vector<Value>;
    using Share_t = std::shared_ptr<const Vector>;

    Base_SharedVector() = default;

    //! The values; an empty vector before the first change.
    const Vector& Get() const noexcept { return myData ? *myData : TheEmpty(); }
    std::size_t size() const noexcept { return myData ? myData->size() : 0; }
    bool empty() const noexcept { return size() == 0; }

    //! The values to change: a copy of them first while they are shared.
    Vector& Change()
    {
        if (!myData) {
            myData = std::make_shared<Vector>();
        } else if (myData.use_count() > 1) {
            myData = std::make_shared<Vector> (*myData);
        }
        return *myData;
    }

    //! Takes theValues without copying them.
    void Assign (Vector&& theValues) { myData = std::make_shared<Vector> (std::move (theValues)); }
    //! Holds theValues as they are, shared with their other holders; null is empty.
    void Assign (const Share_t& theValues) { myData = std::const_pointer_cast<Vector> (theValues); }

    //! The values as they are now, for a holder that only reads them; null while empty.
    Share_t Share() const { return myData; }

private:
    static const Vector& TheEmpty() noexcept
    {
        static const Vector anEmpty;
        return anEmpty;
    }

    //! Changed only while no share of it is held elsewhere (see Change()).
    std::shared_ptr<Vector> myData;
};

}

#endif
