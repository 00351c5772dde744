#ifndef _ModelPrs_FontRegistration_HeaderFile
#define _ModelPrs_FontRegistration_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/core/Base_UTF16String.hxx>

#include <Font_FontAspect.hxx>

#include <mutex>

namespace movri {
namespace internal {

//! Makes the embedded fonts known to OCCT's font manager under the aliases
//! "ModelPrs_StandardFont" (regular and bold) and "ModelPrs_PMIFont" (regular).
class ModelPrs_FontRegistration
{
public:
    //! Registers the written copy of one embedded font file (resolved through
    //! ModelPrs_ResourceManager::Path) under the alias for the aspect,
    //! replacing an earlier registration of that alias. An unknown resource
    //! gives an empty path, registered all the same.
    static void RegisterFont (const Base_UTF16String& theAlias, const Base_UTF16String& theResourceName,
                              Font_FontAspect theAspect);

    //! Registers each alias the font manager does not know yet (names compared
    //! case-sensitively), so that in practice the fonts are registered once per
    //! process; an alias a host registered first is kept. Called each time a
    //! scene backend is made; serialised against concurrent callers.
    MOVRIVIEW_EXPORT static void RegisterEmbeddedFonts();

    //! The one process-wide lock around every call of ours into OCCT's font
    //! manager and every font file we load (OCCT's manager has no lock of its
    //! own). Held for blocking work (a font file loads, a text is meshed), so
    //! it is a blocking mutex, never a spin lock; recursive, so that a holder
    //! may register or look up fonts again.
    MOVRIVIEW_EXPORT static std::recursive_mutex& FontManagerMutex();

    static const char* StandardFontAlias() noexcept { return "ModelPrs_StandardFont"; }
    static const char* PMIFontAlias() noexcept { return "ModelPrs_PMIFont"; }
};

}
}

#endif
