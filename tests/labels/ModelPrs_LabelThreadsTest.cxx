// A host thread meshing label texts while the scene builds and draws PMI label
// objects in the same font: the font cache, the shared fonts and their glyph
// faces under ThreadSanitizer. The simple displayer runs (no oneTBB thread),
// so every report is real.

#include "LabelTestTools.hxx"
#include "LabelTextBoxCache.hxx"
#include "SceneBackendFixture.hxx"

#include <movri/ModelPrs_OCCLabelInteractiveObject.hxx>
#include <movri/ModelPrs_OCCTextInteractiveObjectBuilder.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>
#include <movri/core/ModelData_PMITextComponent.hxx>

#include <atomic>
#include <future>
#include <string>
#include <thread>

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
