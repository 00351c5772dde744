/*
 * Makes the library's own font files known to OCCT's global font manager under fixed alias names.
 * RegisterEmbeddedFonts looks up which aliases exist and calls RegisterFont for the missing ones,
 * which resolves the resource to a file path and registers it. Both hold the same mutex while they
 * work with the manager.
 */
#include "ModelPrs_FontRegistration.hxx"

#include <movri/ModelPrs_ResourceManager.hxx>
#include <movri/core/Base_Logger.hxx>

#include <Font_FontMgr.hxx>
#include <Font_SystemFont.hxx>
#include <TColStd_SequenceOfHAsciiString.hxx>

#include <mutex>

namespace movri {
namespace internal {

// Recursive because RegisterEmbeddedFonts holds it while calling RegisterFont, which locks it
// again; a plain mutex would deadlock there.
std::recursive_mutex& ModelPrs_FontRegistration::FontManagerMutex()
{
    static std::recursive_mutex aMutex;
    return aMutex;
}

void ModelPrs_FontRegistration::RegisterFont (const Base_UTF16String& theAlias,
                                              const Base_UTF16String& theResourceName,
                                              Font_FontAspect theAspect)
{
    MOVRI_LOG (2, "Register font " << theAlias.ToUTF8() << " with aspect " << static_cast<int> (theAspect));
    std::lock_guard<std::recursive_mutex> aLock (FontManagerMutex());
    const std::string aPath = ModelPrs_ResourceManager::Instance().Path (theResourceName).ToUTF8();
    const TCollection_AsciiString anAlias (theAlias.ToUTF8().c_str());
    const Handle(Font_FontMgr)& aMgr = Font_FontMgr::GetInstance();
    Handle(Font_SystemFont) aFont = new Font_SystemFont (anAlias);
    // OCCT's override replaces every aspect of the name; keep the aspects
    // registered earlier so that only this aspect changes.
    if (const Handle(Font_SystemFont) anOld = aMgr->GetFont (anAlias)) {
        // When Bold is registered after Regular, this loop copies the Regular path and face into
        // the new entry before Bold is added below.
        for (int anAspect = Font_FontAspect_Regular; anAspect < Font_FontAspect_NB; ++anAspect) {
            const Font_FontAspect anOther = static_cast<Font_FontAspect> (anAspect);
            if (anOther != theAspect && anOld->HasFontAspect (anOther)) {
                aFont->SetFontPath (anOther, anOld->FontPath (anOther), anOld->FontFaceId (anOther));
            }
        }
    }
    aFont->SetFontPath (theAspect, TCollection_AsciiString (aPath.c_str()), 0);
    aMgr->RegisterFont (aFont, Standard_True);
}

void ModelPrs_FontRegistration::RegisterEmbeddedFonts()
{
    std::lock_guard<std::recursive_mutex> aLock (FontManagerMutex());
    const Handle(Font_FontMgr)& aMgr = Font_FontMgr::GetInstance();
    TColStd_SequenceOfHAsciiString aNames;
    aMgr->GetAvailableFontsNames (aNames);
    bool hasStandard = false, hasPmi = false;
    for (TColStd_SequenceOfHAsciiString::Iterator anIt (aNames); anIt.More(); anIt.Next()) {
        const TCollection_AsciiString& aName = anIt.Value()->String();
        hasStandard = hasStandard || aName.IsEqual (StandardFontAlias());
        hasPmi = hasPmi || aName.IsEqual (PMIFontAlias());
    }
    // An alias that is already registered is left alone, so a font set up earlier under that name
    // is not replaced. Calling this method again is therefore harmless.
    if (!hasStandard) {
        RegisterFont (StandardFontAlias(), "fonts/font.ttf", Font_FA_Regular);
        RegisterFont (StandardFontAlias(), "fonts/font_bold.ttf", Font_FA_Bold);
    }
    if (!hasPmi) {
        RegisterFont (PMIFontAlias(), "fonts/font_PMI.ttf", Font_FA_Regular);
    }
    aMgr->GetFont (TCollection_AsciiString (StandardFontAlias()));
}

}
}
