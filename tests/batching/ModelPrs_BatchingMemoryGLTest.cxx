// The batching renderer with many appearances and little memory: pictures of
// many colours equal plain ones, a merged array that grows draws what it drew
// before, and running out of memory in an update reports the nodes as failed.
#include "BatchedPicture.hxx"

#include <movri/ModelPrs_NodeChangeCode.hxx>
#include <movri/ModelPrs_OCCBaseOpenGlGraphicDriver.hxx>
#include <movri/ModelPrs_OCCOpenGlPrimitiveArray.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererCStructure.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_SceneNodeChangesObserver.hxx>

#include <OpenGl_Group.hxx>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

#include <movri/core/Base_Exception.hxx>

#include <mutex>
#include <new>

namespace movri {
namespace test {

namespace {

using internal::ModelPrs_OCCOpenGlPrimitiveArray;

//! theCount boxes of 2 x 2 in rows of theRow, each in a colour of its own.
std::vector<ModelPrs_SceneNode> ColouredBoxes (int theCount, int theRow)
{
    std::vector<ModelPrs_SceneNode> aNodes;
    for (int anIter = 0; anIter < theCount; ++anIter) {
        const double aX = 3.0 * (anIter % theRow);
        const double aY = 3.0 * (anIter / theRow);
        const float aRed   = static_cast<float> (anIter % 10) / 9.f;
        const float aGreen = static_cast<float> ((anIter / 10) % 10) / 9.f;
        const float aBlue  = static_cast<float> (anIter / 100) / 5.f;
        aNodes.push_back (MakeBoxNode (aX, aY, 0., aX + 2., aY + 2., 2., ModelData_Color (aRed, aGreen, aBlue, 1.f)));
    }
    return aNodes;
}

//! The renderer structure of a batched picture's scene.
Handle(internal::ModelPrs_OCCOpenGlRendererCStructure) RendererOf (BatchedPicture& thePicture)
{
    const auto aBackend = std::dynamic_pointer_cast<internal::ModelPrs_OCCSceneBackend> (thePicture.Scene().Impl()->Backend());
    Handle(internal::ModelPrs_OCCBaseOpenGlGraphicDriver) aDriver =
        Handle(internal::ModelPrs_OCCBaseOpenGlGraphicDriver)::DownCast (aBackend->Viewer()->Driver());
    return Handle(internal::ModelPrs_OCCOpenGlRendererCStructure)::DownCast (aDriver->RendererStructure());
}

//! The vertices held by the merged arrays of the renderer structure.
int NbHeldVertices (BatchedPicture& thePicture)
{
    int aCount = 0;
    const Handle(internal::ModelPrs_OCCOpenGlRendererCStructure) aRenderer = RendererOf (thePicture);
    for (Graphic3d_SequenceOfGroup::Iterator aGroup (aRenderer->Groups()); aGroup.More(); aGroup.Next()) {
        const OpenGl_Group* aGlGroup = dynamic_cast<const OpenGl_Group*> (aGroup.Value().get());
        for (const OpenGl_ElementNode* aNode = aGlGroup->FirstNode(); aNode != nullptr; aNode = aNode->next) {
            if (const auto* anArray = dynamic_cast<const ModelPrs_OCCOpenGlPrimitiveArray*> (aNode->elem)) {
                aCount += anArray->NbHeldVertices();
            }
        }
    }
    return aCount;
}

//! Records the change codes the scene reports.
class CodeRecorder : public internal::ModelPrs_SceneNodeChangesObserver
{
public:
    void NodeChanged (const ModelPrs_SceneNode&, int theCode) override
    {
        std::lock_guard<std::mutex> aLock (myLock);
        ++myCounts[theCode];
    }

    int Count (int theCode)
    {
        std::lock_guard<std::mutex> aLock (myLock);
        return myCounts[theCode];
    }

private:
    std::mutex         myLock;
    std::map<int, int> myCounts;
};

//! Runs out of memory when told of the first queued build.
class FailingObserver : public internal::ModelPrs_SceneNodeChangesObserver
{
public:
    bool ToFail = true;

    void NodeChanged (const ModelPrs_SceneNode&, int theCode) override
    {
        if (ToFail && theCode == internal::NodeChange_BuildQueued) {
            ToFail = false;
            throw std::bad_alloc();
        }
    }
};

//! Makes the merged arrays' allocations fail while it lives.
struct FailingAllocations
{
    FailingAllocations() { ModelPrs_OCCOpenGlPrimitiveArray::SetFailingAllocations (true); }
    ~FailingAllocations() { ModelPrs_OCCOpenGlPrimitiveArray::SetFailingAllocations (false); }
};

}

TEST (BatchingMemory, PicturesOfFiveHundredColoursEqualPlainOnes)
{
    BatchedPicture aPlain (false, 320, 240);
    aPlain.Show (ColouredBoxes (500, 25));
    BatchedPicture aBatched (true, 320, 240);
    aBatched.Show (ColouredBoxes (500, 25));
    ASSERT_TRUE (aBatched.IsBatched());
    EXPECT_GE (RendererOf (aBatched)->Groups().Length(), 500);
    const PictureDifference aDiff = Compare (aBatched.Grab(), aPlain.Grab());
    EXPECT_EQ (aDiff.NbPixels, 0) << aDiff.Describe();
}

TEST (BatchingMemory, AGrowingArrayDrawsWhatItDrewBefore)
{
    BatchedPicture aBatched (true);
    aBatched.Show ({ MakeBoxNode (0., 0., 0., 10., 10., 10., ModelData_Color (0.2f, 0.7f, 0.3f, 1.f)) });
    ASSERT_TRUE (aBatched.IsBatched());
    const ModelData_PixMap aBefore = aBatched.Grab();
    const int aHeld = NbHeldVertices (aBatched);

    // Boxes of the same colour far outside the view: the array the first box
    // is in grows to take them.
    for (int anIter = 0; anIter < 30; ++anIter) {
        ModelPrs_SceneNode aNode = MakeBoxNode (1000. + anIter * 20., 0., 0., 1010. + anIter * 20., 10., 10.,
                                                ModelData_Color (0.2f, 0.7f, 0.3f, 1.f));
        aBatched.Scene().AddRoot (aNode);
    }
    aBatched.Update();
    EXPECT_GT (NbHeldVertices (aBatched), 2 * aHeld);
    const PictureDifference aDiff = Compare (aBatched.Grab(), aBefore);
    EXPECT_EQ (aDiff.NbPixels, 0) << aDiff.Describe();
}

TEST (BatchingMemory, RunningOutOfMemoryInAnUpdateReportsTheNodesFailed)
{
    BatchedPicture aBatched (true);
    CodeRecorder aRecorder;
    aBatched.Scene().Impl()->Register (aRecorder);
    aBatched.Show ({ MakeBoxNode (0., 0., 0., 10., 10., 10., ModelData_Color (0.2f, 0.7f, 0.3f, 1.f)) });
    ASSERT_TRUE (aBatched.IsBatched());
    const ModelData_PixMap aBefore = aBatched.Grab();
    {
        const FailingAllocations aFailing;
        // New colours: every one needs a merged array of its own.
        for (ModelPrs_SceneNode& aNode : ColouredBoxes (6, 3)) {
            aBatched.Scene().AddRoot (aNode);
        }
        aBatched.Update();
    }
    EXPECT_EQ (aRecorder.Count (internal::NodeChange_Failed), 6);
    // The scene goes on: what was shown still is, and later nodes show.
    const PictureDifference aDiff = Compare (aBatched.Grab(), aBefore);
    EXPECT_EQ (aDiff.NbPixels, 0) << aDiff.Describe();
    ModelPrs_SceneNode aLater = MakeBoxNode (-20., 0., 0., -12., 8., 8., ModelData_Color (1.f, 0.f, 0.f, 1.f));
    aBatched.Scene().AddRoot (aLater);
    aBatched.Update();
    aBatched.ViewPort().FitAll();
    EXPECT_GT (Compare (aBatched.Grab(), aBefore).NbPixels, 0);
    aBatched.Scene().Impl()->Unregister (aRecorder);
}

TEST (BatchingMemory, RunningOutOfMemoryOutsideTheNodesThrowsFromUpdateAndTheNextUpdateShowsThem)
{
    BatchedPicture aBatched (true);
    aBatched.Show ({ MakeBoxNode (-30., -30., 0., -20., -20., 10., ModelData_Color (0.2f, 0.7f, 0.3f, 1.f)) });
    const ModelData_PixMap aBefore = aBatched.Grab();
    FailingObserver anObserver;
    aBatched.Scene().Impl()->Register (anObserver);
    for (ModelPrs_SceneNode& aNode : ColouredBoxes (4, 2)) {
        aBatched.Scene().AddRoot (aNode);
    }
    EXPECT_THROW (aBatched.Scene().Update(), Base_Exception);
    aBatched.Scene().Wait();
    aBatched.Update();
    aBatched.ViewPort().FitAll();
    EXPECT_GT (Compare (aBatched.Grab(), aBefore).NbPixels, 0);
    aBatched.Scene().Impl()->Unregister (anObserver);
}

}
}
