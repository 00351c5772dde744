#ifndef _TextAlgo_TextShapeFactoryCache_HeaderFile
#define _TextAlgo_TextShapeFactoryCache_HeaderFile

#include <movri/Font_FontProperties.hxx>
#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_Allocator.hxx>

#include <oneapi/tbb/mutex.h>

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace movri {
namespace internal {

class TextAlgo_TextShapeFactory;

//! Map from a font request to its shared text-shape factory. A font that is
//! found is searched once per distinct (name, size, aspect); one that is not
//! found is searched again on every request. Entries live as long as the
//! cache. Safe from any thread: the search runs inside the cache's lock, so
//! concurrent first requests make one factory.
class MOVRIVIEW_EXPORT TextAlgo_TextShapeFactoryCache
{
public:
    //! Key hash over the name, the size and the aspect (the strict level takes
    //! no part); -0.0 and 0.0 hash alike.
    struct MOVRIVIEW_EXPORT KeyHash
    {
        std::size_t operator() (const Font_FontProperties& theProperties) const noexcept;
    };

    //! Key equality agreeing with KeyHash: equal names, aspects and sizes.
    struct MOVRIVIEW_EXPORT KeyEqual
    {
        bool operator() (const Font_FontProperties& theLeft, const Font_FontProperties& theRight) const noexcept;
    };

    TextAlgo_TextShapeFactoryCache() = default;
    TextAlgo_TextShapeFactoryCache (const TextAlgo_TextShapeFactoryCache&) = delete;
    TextAlgo_TextShapeFactoryCache& operator= (const TextAlgo_TextShapeFactoryCache&) = delete;

    //! The factory of the properties, made on first request; empty when no
    //! font matches (nothing is stored then).
    std::shared_ptr<TextAlgo_TextShapeFactory> FindOrCreateFactory (const Font_FontProperties& theProperties);

    //! Number of stored factories.
    std::size_t Size();

private:
    typedef std::pair<const Font_FontProperties, std::shared_ptr<TextAlgo_TextShapeFactory>> Entry;
    typedef std::unordered_map<Font_FontProperties, std::shared_ptr<TextAlgo_TextShapeFactory>, KeyHash, KeyEqual,
                               Base_Allocator<Entry>> FactoryMap;

    tbb::mutex myMutex;
    FactoryMap myFactories;
};

}
}

#endif
