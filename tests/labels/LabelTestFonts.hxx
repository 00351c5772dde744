#ifndef _LabelTestFonts_HeaderFile
#define _LabelTestFonts_HeaderFile

#include "ModelPrs_FontRegistration.hxx"

#include <mutex>

namespace movri {
namespace test {

//! Registers the embedded fonts once per process, as the first scene would.
inline void RegisterLabelFonts()
{
    static std::once_flag aFlag;
    std::call_once (aFlag, []() { internal::ModelPrs_FontRegistration::RegisterEmbeddedFonts(); });
}

}
}

#endif
