#ifndef _ModelPrs_FrameClock_HeaderFile
#define _ModelPrs_FrameClock_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <cstdint>

namespace movri {
namespace internal {

//! The steady clock that frame throttling and camera animations read, in
//! nanoseconds. Tests may install a source of their own; a null source
//! restores the steady clock. Any thread may read it.
class MOVRIVIEW_EXPORT ModelPrs_FrameClock
{
public:
    typedef std::int64_t (*Source)();

    static std::int64_t Now();
    static void SetSource (Source theSource);
};

}
}

#endif
