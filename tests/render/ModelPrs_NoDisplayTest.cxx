// Without an X display an off-screen view port reports false and one clear
// log line instead of throwing.

#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/Base_LoggerSink.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace movri;

namespace {

// Gathers the text of level 4 log records while a view port is attached and grabbed with DISPLAY
// unset. The sink goes into the global logger before the scene is created and is taken out after
// the last grab, so the checks read it through the test's own shared pointer.
class RecordingSink : public Base_LoggerSink
{
public:
    void Write (int theLevel, const Base_UTF16String& theText, const Base_LoggerLocationInfo&) override
    {
        if (theLevel == 4) {
            myErrors.push_back (theText.ToUTF8());
        }
    }
    std::vector<std::string> myErrors;
};

}

TEST (ModelPrs_NoDisplay, AttachReportsTheMissingDisplay)
{
    const char* aDisplay = std::getenv ("DISPLAY");
    // Copied before unsetenv, which may invalidate the pointer getenv returned.
    const std::string aSaved = aDisplay != nullptr ? aDisplay : "";
    ::unsetenv ("DISPLAY");

    const auto aSink = std::make_shared<RecordingSink>();
    Base_Logger::GlobalInstance().SetSink (aSink);
    ModelPrs_Scene aScene;
    ModelPrs_OffscreenViewPort aViewPort;
    EXPECT_FALSE (aViewPort.AttachToScene (aScene));
    EXPECT_FALSE (aViewPort.GrabToImage ("nothing.png"));
    EXPECT_TRUE (aViewPort.GrabToPixMap().IsNull());
    Base_Logger::GlobalInstance().SetSink (nullptr);

    // Restored ahead of the ASSERT below, which returns from the test at once when it fails.
    if (!aSaved.empty()) {
        ::setenv ("DISPLAY", aSaved.c_str(), 1);
    }
    // Fatal because front() on an empty vector is undefined.
    ASSERT_FALSE (aSink->myErrors.empty());
    // Searching back from position 0 can match only there, so this tests a prefix: 0 or npos.
    EXPECT_EQ (aSink->myErrors.front().rfind ("Exception was thrown! Reason: cannot open the X display", 0), 0u)
        << aSink->myErrors.front();
}
