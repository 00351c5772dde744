/*
 * Keeps one text shape factory for each combination of font name, aspect and size, so that
 * repeated requests share the factory and its glyph maker. One mutex covers both the search and
 * the creation, so two threads asking for the same new font get the same factory.
 */
#include <movri/TextAlgo_TextShapeFactoryCache.hxx>

#include <movri/TextAlgo_TextShapeFactory.hxx>

#include <movri/core/Base_String.hxx>

#include <boost/container_hash/hash.hpp>

#include <new>

namespace movri {
namespace internal {

// The hash uses the same three fields as KeyEqual. A field hashed here but not compared there
// would let equal keys hash differently.
std::size_t TextAlgo_TextShapeFactoryCache::KeyHash::operator() (const Font_FontProperties& theProperties) const noexcept
{
    std::size_t aSeed = 0;
    boost::hash_combine (aSeed, Base_StringHash() (Base_String (theProperties.Name())));
    // 0.0 == -0.0 for the equality, so both hash as 0.0.
    const double aSize = theProperties.Size() == 0. ? 0. : theProperties.Size();
    boost::hash_combine (aSeed, aSize);
    boost::hash_combine (aSeed, static_cast<int> (theProperties.Aspect()));
    return aSeed;
}

bool TextAlgo_TextShapeFactoryCache::KeyEqual::operator() (const Font_FontProperties& theLeft,
                                                           const Font_FontProperties& theRight) const noexcept
{
    // Sizes compare exactly so that equal keys always hash alike.
    return theLeft.Name() == theRight.Name() && theLeft.Aspect() == theRight.Aspect()
        && theLeft.Size() == theRight.Size();
}

std::shared_ptr<TextAlgo_TextShapeFactory>
TextAlgo_TextShapeFactoryCache::FindOrCreateFactory (const Font_FontProperties& theProperties)
{
    tbb::mutex::scoped_lock aLock (myMutex);
    const FactoryMap::const_iterator aFound = myFactories.find (theProperties);
    if (aFound != myFactories.end()) {
        return aFound->second;
    }
    const Handle(Font_BRepGlyphMaker) aMaker = Font_BRepGlyphMaker::FindAndCreate (theProperties);
    // A failure is not stored, so the next request for this font tries again.
    if (aMaker.IsNull()) {
        return std::shared_ptr<TextAlgo_TextShapeFactory>();
    }
    void* aMemory = movri_malloc (sizeof (TextAlgo_TextShapeFactory));
    TextAlgo_TextShapeFactory* aFactory = nullptr;
    try {
        aFactory = new (aMemory) TextAlgo_TextShapeFactory (aMaker);
    } catch (...) {
        // Placement new does not release the memory when the constructor throws.
        movri_free (aMemory);
        throw;
    }
    // The memory came from movri_malloc, so a plain delete would not match it. The shared pointer
    // also runs this deleter if its own allocation fails.
    std::shared_ptr<TextAlgo_TextShapeFactory> aShared (aFactory, [] (TextAlgo_TextShapeFactory* theFactory) {
        theFactory->~TextAlgo_TextShapeFactory();
        movri_free (theFactory);
    });
    myFactories.emplace (theProperties, aShared);
    return aShared;
}

std::size_t TextAlgo_TextShapeFactoryCache::Size()
{
    tbb::mutex::scoped_lock aLock (myMutex);
    return myFactories.size();
}

}
}
