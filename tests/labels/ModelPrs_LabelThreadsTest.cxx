// A host thread meshing label texts while the scene builds and draws PMI label
// objects in the same font: the font cache, the shared fonts and their glyph
// faces under ThreadSanitizer. The simple displayer runs (no oneTBB thread),
// so every report is real. Texts with letters the label font lacks make OCCT
// look up and load fallback fonts on several threads while fonts are loaded
// and registered: every call into OCCT's font manager needs the library's one
// font-manager lock.

#include "LabelTestTools.hxx"
#include "LabelTextBoxCache.hxx"
#include "SceneBackendFixture.hxx"

#include <movri/ModelPrs_OCCLabelInteractiveObject.hxx>
#include <movri/ModelPrs_OCCTextInteractiveObjectBuilder.hxx>
#include <movri/ModelPrs_ResourceManager.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>
#include <movri/core/ModelData_PMITextComponent.hxx>

#include <Font_FontMgr.hxx>
#include <Font_SystemFont.hxx>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace backendtest;

namespace {

constexpr int   THE_NODES      = 24;
constexpr int   THE_HOST_TEXTS = 40;
constexpr float THE_FONT_SIZE  = 3.f;

ModelPrs_Geometry NoteGeometry (int theIndex)
{
    ModelData_PMIGraphicalElement aNote (Base_PublicObject::initialized{});
    aNote.AddComponent (ModelData_PMITextComponent (Base_UTF16String ("Note " + std::to_string (theIndex) + " QWERTY"),
                                                    ModelData_Point2d (0., 5. * theIndex), ModelData_Direction2d (1., 0.),
                                                    THE_FONT_SIZE));
    return ModelPrs_GeometryFactory::Instance()->Create (aNote);
}

class LabelThreadsTest : public SceneBackendTest
{
protected:
    void SetUp() override
    {
        test::RegisterLabelFonts();
        SceneBackendTest::SetUp();
    }
};

}

TEST_F (LabelThreadsTest, HostTextsAndSceneLabelsShareFontsSafely)
{
    myBackend->SetConcurrency (false);
    Attach();
    std::vector<ModelPrs_SceneNode> aNodes;
    for (int i = 0; i < THE_NODES; ++i) {
        aNodes.push_back (AddGeometryNode (myRoot, NoteGeometry (i), ColorAppearance (1.f, 0.f, 0.f)));
    }

    std::promise<void> aStarted;
    std::atomic<bool> isSceneDone (false);
    int aHostBuilt = 0, aHostTried = 0;
    std::thread aHost ([&]() {
        ModelPrs_OCCTextInteractiveObjectBuilder aBuilder;
        aStarted.set_value();
        // Texts of the same font and size, with characters the notes use and new ones.
        for (int i = 0; i < THE_HOST_TEXTS || !isSceneDone; ++i, ++aHostTried) {
            const auto aLabel = test::MakeLabel (("Host " + std::to_string (i) + " asdfgh QWERTY").c_str(), THE_FONT_SIZE);
            aHostBuilt += aBuilder.PrecomputeText (aLabel) ? 1 : 0;
            LabelTextBoxCache aCache;
            aCache.label = aLabel;
            LabelTextBox (aCache);
            if (aBuilder.Shapes().size() > 4) {
                aBuilder.Clear();
            }
        }
    });
    aStarted.get_future().wait();

    // Built on this thread, displayed and drawn by the scene's worker.
    UpdateAndWait();
    // Recoloured: the worker computes the presentations again.
    for (int i = 0; i < THE_NODES; i += 2) {
        aNodes[i].SetAppearance (ColorAppearance (0.f, 0.f, 1.f));
    }
    UpdateAndWait();
    isSceneDone = true;
    aHost.join();

    EXPECT_EQ (aHostTried, aHostBuilt);
    for (const ModelPrs_SceneNode& aNode : aNodes) {
        const Handle(ModelPrs_OCCLabelInteractiveObject) aLabel =
            Handle(ModelPrs_OCCLabelInteractiveObject)::DownCast (PrototypeObjectOf (aNode));
        ASSERT_FALSE (aLabel.IsNull());
        EXPECT_EQ (1u, aLabel->Texts().Shapes().size());
        EXPECT_TRUE (IsDisplayed (aNode));
    }
}

TEST_F (LabelThreadsTest, OneObjectPrecomputedByTwoThreadsBuildsItsTextsOnce)
{
    // Nodes that show one shared object may precompute it on two building threads at once.
    ModelPrs_LabelDataVector aLabels;
    for (int i = 0; i < 8; ++i) {
        aLabels.push_back (test::MakeLabel (("Shared " + std::to_string (i)).c_str(), THE_FONT_SIZE));
    }
    const Handle(ModelPrs_OCCLabelInteractiveObject) anObject =
        new ModelPrs_OCCLabelInteractiveObject (ModelPrs_LabelSet (aLabels, ModelData_PolyLineSet(), ModelData_IndexedTriangleSet()));
    std::promise<void> aGo;
    const std::shared_future<void> aStart = aGo.get_future().share();
    std::thread aFirst ([&]() { aStart.wait(); anObject->Precompute(); });
    std::thread aSecond ([&]() { aStart.wait(); anObject->Precompute(); });
    aGo.set_value();
    aFirst.join();
    aSecond.join();
    EXPECT_EQ (aLabels.size(), anObject->Texts().Shapes().size());
    EXPECT_EQ (aLabels.size(), anObject->Texts().Rectangles().size());
}

namespace {

//! Greek and Cyrillic letters: the label font (Latin only) lacks them, so laying
//! them out makes OCCT look up and load a fallback font in its font manager.
const char* const THE_FALLBACK_TEXT = "\xCE\xA9\xCE\xBC \xD0\x96\xD1\x83\xD0\xBA 7";

struct FontFile
{
    TCollection_AsciiString name;
    TCollection_AsciiString path;
};

TCollection_AsciiString PMIFontPath()
{
    return ModelPrs_ResourceManager::Instance().Path ("fonts/font_PMI.ttf").ToUTF8().c_str();
}

//! The same file under another spelling of its path ("dir/./file").
TCollection_AsciiString OtherSpelling (const TCollection_AsciiString& thePath)
{
    const int aSlash = thePath.SearchFromEnd ("/");
    return aSlash > 0 ? thePath.SubString (1, aSlash) + "./" + thePath.SubString (aSlash + 1, thePath.Length()) : thePath;
}

//! The font OCCT falls back to for Western characters the label font lacks.
Handle(Font_SystemFont) FallbackFont()
{
    std::lock_guard<std::recursive_mutex> aLock (ModelPrs_FontRegistration::FontManagerMutex());
    return Font_FontMgr::GetInstance()->FindFallbackFont (Font_UnicodeSubset_Western, Font_FontAspect_Regular);
}

//! Registers the fonts again under their names, as the library registers its
//! fonts: under the font manager's lock. A new path rewrites the path that font
//! loads and fallback lookups read.
void ReRegister (const std::vector<FontFile>& theFonts)
{
    std::lock_guard<std::recursive_mutex> aLock (ModelPrs_FontRegistration::FontManagerMutex());
    for (const FontFile& aFile : theFonts) {
        Handle(Font_SystemFont) aFont = new Font_SystemFont (aFile.name);
        aFont->SetFontPath (Font_FontAspect_Regular, aFile.path, 0);
        Font_FontMgr::GetInstance()->RegisterFont (aFont, Standard_True);
    }
}

}

TEST (LabelFallbackThreadsTest, FallbackGlyphsOnSeveralThreadsWhileFontsLoadAndRegister)
{
    // Each text thread asks for fonts of sizes nobody asked for before (every
    // one loads a font file and, at its first text, a fallback font) and
    // measures its texts; meanwhile another thread registers the label font and
    // the fallback font again, which rewrites what those loads and lookups read.
    test::RegisterLabelFonts();
    constexpr int THE_TEXT_THREADS = 4;
    constexpr int THE_SIZES = 12;
    // The fonts those loads and lookups read, each under two spellings of its path.
    const Handle(Font_SystemFont) aFallback = FallbackFont();
    ASSERT_FALSE (aFallback.IsNull());
    const std::vector<FontFile> aFonts[2] = {
        { { ModelPrs_FontRegistration::PMIFontAlias(), PMIFontPath() },
          { aFallback->FontName(), aFallback->FontPath (Font_FontAspect_Regular) } },
        { { ModelPrs_FontRegistration::PMIFontAlias(), OtherSpelling (PMIFontPath()) },
          { aFallback->FontName(), OtherSpelling (aFallback->FontPath (Font_FontAspect_Regular)) } },
    };
    std::atomic<int> aRunning (THE_TEXT_THREADS);
    std::atomic<int> aBuilt (0), aMeasured (0);
    std::promise<void> aGo;
    const std::shared_future<void> aStart = aGo.get_future().share();

    std::vector<std::thread> aThreads;
    for (int t = 0; t < THE_TEXT_THREADS; ++t) {
        aThreads.emplace_back ([&, t]() {
            aStart.wait();
            ModelPrs_OCCTextInteractiveObjectBuilder aBuilder;
            for (int i = 0; i < THE_SIZES; ++i) {
                const double aSize = 4. + 0.125 * (t * THE_SIZES + i);
                const auto aLabel = test::MakeLabel (THE_FALLBACK_TEXT, aSize);
                aBuilt += aBuilder.PrecomputeText (aLabel) ? 1 : 0;
                const auto aMeasuredLabel = test::MakeLabel (THE_FALLBACK_TEXT, aSize + 0.0625);
                LabelTextBoxCache aCache;
                aCache.label = aMeasuredLabel;
                aMeasured += LabelTextBox (aCache).IsInfinite() ? 0 : 1;
                aBuilder.Clear();
            }
            --aRunning;
        });
    }
    std::thread aRegistrar ([&]() {
        aStart.wait();
        for (int i = 0; aRunning > 0 || i < 4; ++i) {
            ReRegister (aFonts[i % 2]);
        }
    });
    aGo.set_value();
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    aRegistrar.join();
    EXPECT_EQ (THE_TEXT_THREADS * THE_SIZES, aBuilt.load());
    EXPECT_EQ (THE_TEXT_THREADS * THE_SIZES, aMeasured.load());

    // The fallback font drew the letters: a text of them alone has faces.
    ModelPrs_OCCTextInteractiveObjectBuilder aBuilder;
    EXPECT_TRUE (aBuilder.PrecomputeText (test::MakeLabel ("\xCE\xA9\xD0\x96", 5.)));
}
