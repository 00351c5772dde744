// Font registration by scene creation: each alias once, a host's own font for
// an alias kept, the written files found by OCCT's font manager.

#include <movri/ModelPrs_ResourceManager.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/Base_LoggerSink.hxx>

#include <Font_FontMgr.hxx>
#include <Font_SystemFont.hxx>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

// FindFont may adjust the aspect it is given.
Handle(Font_SystemFont) FindAlias (const char* theName, Font_FontAspect theAspect)
{
    return Font_FontMgr::GetInstance()->FindFont (theName, theAspect);
}

class RecordingSink : public Base_LoggerSink
{
public:
    void Write (int, const Base_UTF16String& theText, const Base_LoggerLocationInfo&) override
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        myLines.push_back (theText.ToUTF8());
    }
    std::vector<std::string> Lines (const std::string& thePrefix)
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        std::vector<std::string> aResult;
        for (const std::string& aLine : myLines) {
            if (aLine.compare (0, thePrefix.size(), thePrefix) == 0) {
                aResult.push_back (aLine);
            }
        }
        return aResult;
    }
private:
    std::mutex myMutex;
    std::vector<std::string> myLines;
};

}

// One test on purpose: registration happens once per process, so the order
// of host registration, first scene and second scene is the fixture. OCCT's
// overriding registration alone would drop the regular file of the standard
// alias once its bold file is registered; registration keeps it.
TEST (ModelPrs_FontRegistration, AliasesAreRegisteredOnceHostFontsKeptAndBoldKeepsTheRegularFile)
{
    const std::string aHostPath = ModelPrs_ResourceManager::Instance().Path ("fonts/font.ttf").ToUTF8();
    Handle(Font_SystemFont) aHostFont = new Font_SystemFont ("ModelPrs_PMIFont");
    aHostFont->SetFontPath (Font_FontAspect_Regular, aHostPath.c_str(), 0);
    Font_FontMgr::GetInstance()->RegisterFont (aHostFont, Standard_True);

    const auto aSink = std::make_shared<RecordingSink>();
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    const int aLevel = aLogger.Level();
    aLogger.SetSink (aSink);
    aLogger.SetLevel (2);
    {
        ModelPrs_Scene aFirst;
        ModelPrs_Scene aSecond;
    }
    aLogger.SetLevel (aLevel);
    aLogger.SetSink (nullptr);

    const std::vector<std::string> aLines = aSink->Lines ("Register font ");
    ASSERT_EQ (aLines.size(), 2u);
    EXPECT_EQ (aLines[0], "Register font ModelPrs_StandardFont with aspect 0");
    EXPECT_EQ (aLines[1], "Register font ModelPrs_StandardFont with aspect 1");

    const Handle(Font_FontMgr)& aMgr = Font_FontMgr::GetInstance();
    const Handle(Font_SystemFont) aStandard = FindAlias ("ModelPrs_StandardFont", Font_FontAspect_Bold);
    ASSERT_FALSE (aStandard.IsNull());
    EXPECT_EQ (std::string (aStandard->FontPath (Font_FontAspect_Bold).ToCString()),
               ModelPrs_ResourceManager::Instance().Path ("fonts/font_bold.ttf").ToUTF8());
    EXPECT_EQ (std::string (aStandard->FontPath (Font_FontAspect_Regular).ToCString()),
               ModelPrs_ResourceManager::Instance().Path ("fonts/font.ttf").ToUTF8())
        << "the regular file registered before the bold one";
    const Handle(Font_SystemFont) aPmi = FindAlias ("ModelPrs_PMIFont", Font_FontAspect_Regular);
    ASSERT_FALSE (aPmi.IsNull());
    EXPECT_EQ (std::string (aPmi->FontPath (Font_FontAspect_Regular).ToCString()), aHostPath);
}
