#ifndef _ModelPrs_EmbeddedResource_HeaderFile
#define _ModelPrs_EmbeddedResource_HeaderFile

#include <cstddef>

namespace movri {
namespace internal {

//! One file compiled into the library (the table is generated at build time).
struct ModelPrs_EmbeddedResource
{
    const char*          Name; //!< e.g. "fonts/font.ttf"
    const unsigned char* Data;
    std::size_t          Size;

    //! The 42 embedded files in the order in which they are written.
    static const ModelPrs_EmbeddedResource* Table (std::size_t& theCount);
};

}
}

#endif
