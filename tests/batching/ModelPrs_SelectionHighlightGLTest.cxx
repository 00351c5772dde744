// A selected part keeps its highlight through whatever builds its
// presentation again (a new appearance, a new geometry, a new view port after
// the only one went), and loses it once deselected: the part's outline shows
// the highlight colour while it is selected and its faces their own colour
// throughout, and the batched picture equals the plain one at every step. The
// same for the highlight of the part under the pointer, and for the host's
// own pointer moves and clicks in a view port that follows the last one.
#include "BatchedPicture.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_MouseEvent.hxx>
#include <movri/ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_Selection.hxx>
#include <movri/ModelPrs_SelectionManager.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Point.hxx>

#include <AIS_InteractiveContext.hxx>
#include <V3d_View.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <vector>

namespace movri {
namespace test {

namespace {

constexpr int THE_WIDTH  = 120;
constexpr int THE_HEIGHT = 90;

//! How far one channel must stand above the others for a pixel to be of its hue.
constexpr int THE_HUE_MARGIN = 40;

//! Fewer highlight pixels than this are no outline of the part in the middle
//! (about 30 pixels a side here).
constexpr int THE_MIN_OUTLINE_PIXELS = 60;

const ModelData_Color THE_PART_COLOR  (1.f, 0.2f, 0.1f, 1.f);
const ModelData_Color THE_OTHER_COLOR (0.2f, 0.3f, 1.f, 1.f);

//! The hue a pixel is mostly of: the highlights (of the selection and of the
//! part under the pointer) are green and nothing else is, the parts red and blue.
//! Red, green and blue are the channel indices of a pixel.
enum class Hue { Red = 0, Green = 1, Blue = 2, None };

Hue HueOf (const Pixel& thePixel)
{
    for (int aChannel = 0; aChannel < 3; ++aChannel) {
        const int anOther1 = thePixel[(aChannel + 1) % 3];
        const int anOther2 = thePixel[(aChannel + 2) % 3];
        if (thePixel[aChannel] > anOther1 + THE_HUE_MARGIN && thePixel[aChannel] > anOther2 + THE_HUE_MARGIN) {
            return static_cast<Hue> (aChannel);
        }
    }
    return Hue::None;
}

const char* NameOf (Hue theHue)
{
    switch (theHue) {
        case Hue::Red:   return "red";
        case Hue::Green: return "green";
        case Hue::Blue:  return "blue";
        default:         return "no clear hue";
    }
}

//! A scene of the selected part, in the middle of the picture, and another
//! part beside it, in an off-screen view port that may be replaced.
class HighlightPicture
{
public:
    explicit HighlightPicture (bool theIsBatched)
        : myIsBatched (theIsBatched),
          myPart (MakeBoxNode (-10., -10., -10., 10., 10., 10., THE_PART_COLOR)),
          myOther (MakeBoxNode (15., -5., 0., 30., 5., 8., THE_OTHER_COLOR))
    {
        useRenderer();
        myPart.SetSelectionMode (ModelPrs_SM_Node);
        myScene.AddRoot (myPart);
        myScene.AddRoot (myOther);
        NewViewPort();
    }

    ~HighlightPicture()
    {
        myViewPort.reset();
        ::unsetenv ("MOVRI_VANTIL_NEW_RENDERER");
    }

    ModelPrs_SceneNode& Part() { return myPart; }

    //! The view port goes, and a new one of the same framing comes.
    void NewViewPort()
    {
        useRenderer();
        myViewPort.reset();
        myViewPort.reset (new ModelPrs_OffscreenViewPort());
        // The host's pointer highlights what is under it.
        front().SetHighlightEnabled (true);
        myViewPort->SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 0.f)));
        myViewPort->Resize (THE_WIDTH, THE_HEIGHT);
        EXPECT_TRUE (myViewPort->AttachToScene (myScene));
        Update();
        myViewPort->SetCameraPositionType (ModelPrs_CMT_Top);
        myViewPort->FitBox (ModelData_Box (ModelData_Point (-32., -32., -12.), ModelData_Point (32., 32., 12.)));
    }

    void Update()
    {
        useRenderer();
        myScene.Update();
        myScene.Wait();
    }

    void Select()
    {
        ModelPrs_Selection aSelection (Base_PublicObject::initialized{});
        aSelection.Append (myPart);
        myScene.SelectionManager().Select (aSelection);
        myScene.Wait();
    }

    void Deselect()
    {
        myScene.SelectionManager().DeselectAll();
        myScene.Wait();
    }

    ModelData_PixMap Grab() { return myViewPort->GrabToPixMap(); }

    //! The pointer moves to the pixel (the scene highlights what is under it).
    void MovePointer (int theX, int theY)
    {
        const auto aScene = std::dynamic_pointer_cast<internal::ModelPrs_OCCSceneBackend> (myScene.Impl()->Backend());
        auto* aFront = dynamic_cast<internal::ModelPrs_ViewPortImpl*> (myViewPort->Impl());
        ASSERT_TRUE (aScene && aFront);
        auto& aViewPort = dynamic_cast<internal::ModelPrs_OCCOpenGlViewPortImplBackend&> (*aFront->Backend());
        std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
        aScene->Context()->MoveTo (theX, theY, aViewPort.OCCViewPort()->View(), Standard_False);
    }

    //! The host's pointer moves to the pixel, or clicks there with the left
    //! button; the view port's next frame takes it.
    void HostHover (int theX, int theY) { front().HoverMoveEvent (mouseEvent (theX, theY)); }
    void HostClick (int theX, int theY)
    {
        front().MousePressEvent (mouseEvent (theX, theY));
        front().MouseReleaseEvent (mouseEvent (theX, theY));
    }

private:
    void useRenderer() { ::setenv ("MOVRI_VANTIL_NEW_RENDERER", myIsBatched ? "true" : "false", 1); }

    internal::ModelPrs_ViewPortImpl& front() { return dynamic_cast<internal::ModelPrs_ViewPortImpl&> (*myViewPort->Impl()); }

    static internal::ModelPrs_MouseEvent mouseEvent (int theX, int theY)
    {
        return internal::ModelPrs_MouseEvent (ModelData_Point2d (theX, theY), internal::ModelPrs_MB_LeftButton,
                                              internal::ModelPrs_KM_NoModifier);
    }

private:
    bool                                        myIsBatched;
    ModelPrs_Scene                              myScene;
    ModelPrs_SceneNode                          myPart;
    ModelPrs_SceneNode                          myOther;
    std::unique_ptr<ModelPrs_OffscreenViewPort> myViewPort;
};

//! What builds the selected part's presentation again, and what the part looks like afterwards.
struct Rebuild
{
    const char*                              Name;
    std::function<void (HighlightPicture&)> Apply;
    Hue                                      HueAfter;      //!< of its faces
    bool                                     StaysSelected; //!< false when the part is shown by a new object
};

void PrintTo (const Rebuild& theRebuild, std::ostream* theStream)
{
    *theStream << theRebuild.Name;
}

//! What a picture shows of the part in the middle of it.
struct PartLook
{
    Hue  Faces;       //!< the hue in the middle of the part
    bool Highlighted; //!< a highlight outlines it

    bool operator== (const PartLook& theOther) const { return Faces == theOther.Faces && Highlighted == theOther.Highlighted; }
};

std::ostream& operator<< (std::ostream& theStream, const PartLook& theLook)
{
    return theStream << "faces " << NameOf (theLook.Faces) << (theLook.Highlighted ? ", outlined by the highlight" : ", no highlight");
}

PartLook LookOf (const ModelData_PixMap& thePicture)
{
    int aNbHighlight = 0;
    for (std::size_t y = 0; y < thePicture.Height(); ++y) {
        for (std::size_t x = 0; x < thePicture.Width(); ++x) {
            aNbHighlight += HueOf (PixelAt (thePicture, x, y)) == Hue::Green ? 1 : 0;
        }
    }
    return PartLook { HueOf (PixelAt (thePicture, THE_WIDTH / 2, THE_HEIGHT / 2)), aNbHighlight >= THE_MIN_OUTLINE_PIXELS };
}

}

namespace {

struct Step
{
    const char*                              Name;
    std::function<void (HighlightPicture&)> Apply;
    std::optional<PartLook>                  Expected; //!< none: as the plain picture shows it
};

//! Each step on a plain and a batched picture of the same scene.
void RunSteps (const std::vector<Step>& theSteps)
{
    HighlightPicture aPlain (false);
    HighlightPicture aBatched (true);
    for (const Step& aStep : theSteps) {
        SCOPED_TRACE (aStep.Name);
        aStep.Apply (aPlain);
        aStep.Apply (aBatched);
        const ModelData_PixMap aReference = aPlain.Grab();
        const ModelData_PixMap aPicture = aBatched.Grab();
        if (aStep.Expected) {
            EXPECT_EQ (LookOf (aReference), *aStep.Expected) << "plain";
            EXPECT_EQ (LookOf (aPicture), *aStep.Expected) << "batched";
        }
        const PictureDifference aDiff = Compare (aReference, aPicture);
        EXPECT_EQ (aDiff.NbPixels, 0) << aDiff.Describe();
    }
}

}

class SelectionHighlight : public ::testing::TestWithParam<Rebuild> {};

TEST_P (SelectionHighlight, StaysThroughARebuildAndGoesWithTheSelection)
{
    const Rebuild& aRebuild = GetParam();
    RunSteps ({
        { "shown", [] (HighlightPicture&) {}, PartLook { Hue::Red, false } },
        { "selected", [] (HighlightPicture& thePicture) { thePicture.Select(); }, PartLook { Hue::Red, true } },
        { "rebuilt while selected", aRebuild.Apply, PartLook { aRebuild.HueAfter, aRebuild.StaysSelected } },
        { "deselected", [] (HighlightPicture& thePicture) { thePicture.Deselect(); }, PartLook { aRebuild.HueAfter, false } },
        { "selected again", [] (HighlightPicture& thePicture) { thePicture.Select(); }, PartLook { aRebuild.HueAfter, true } },
        { "deselected again", [] (HighlightPicture& thePicture) { thePicture.Deselect(); }, PartLook { aRebuild.HueAfter, false } },
    });
}

TEST (PointerHighlight, StaysThroughARebuildAndGoesWithThePointer)
{
    const auto aMoveTo = [] (int theX, int theY) {
        return [theX, theY] (HighlightPicture& thePicture) { thePicture.MovePointer (theX, theY); };
    };
    // What the pointer picks is known once the view port has drawn.
    RunSteps ({
        { "shown", [] (HighlightPicture&) {}, PartLook { Hue::Red, false } },
        { "under the pointer", aMoveTo (THE_WIDTH / 2, THE_HEIGHT / 2), PartLook { Hue::Red, true } },
        { "a new appearance under the pointer",
          [] (HighlightPicture& thePicture) {
              thePicture.Part().SetAppearance (ModelData_Appearance (THE_OTHER_COLOR));
              thePicture.Update();
          },
          PartLook { Hue::Blue, true } },
        { "the pointer gone", aMoveTo (1, 1), PartLook { Hue::Blue, false } },
        { "the pointer back", aMoveTo (THE_WIDTH / 2, THE_HEIGHT / 2), PartLook { Hue::Blue, true } },
        // A view port that follows the last one shows nothing under the
        // pointer until the pointer moves in it, then the part it is over,
        // though that part was under the pointer when the last one went.
        { "a new view port", [] (HighlightPicture& thePicture) { thePicture.NewViewPort(); }, PartLook { Hue::Blue, false } },
        { "the pointer in the new one", aMoveTo (THE_WIDTH / 2, THE_HEIGHT / 2), PartLook { Hue::Blue, true } },
        { "the pointer gone from the new one", aMoveTo (1, 1), PartLook { Hue::Blue, false } },
        { "the pointer back in the new one", aMoveTo (THE_WIDTH / 2 + 1, THE_HEIGHT / 2), PartLook { Hue::Blue, true } },
    });
}

// The host's own pointer: the part under it is highlighted, and a click picks
// it, in a view port that follows the scene's last one as in the first.
TEST (HostPointer, HighlightsAndPicksInAViewPortThatFollowsTheLast)
{
    const auto aHover = [] (int theX, int theY) {
        return [theX, theY] (HighlightPicture& thePicture) { thePicture.HostHover (theX, theY); };
    };
    const auto aClick = [] (int theX, int theY) {
        return [theX, theY] (HighlightPicture& thePicture) { thePicture.HostClick (theX, theY); };
    };
    RunSteps ({
        { "shown", [] (HighlightPicture&) {}, PartLook { Hue::Red, false } },
        { "under the pointer", aHover (THE_WIDTH / 2, THE_HEIGHT / 2), PartLook { Hue::Red, true } },
        { "picked", aClick (THE_WIDTH / 2, THE_HEIGHT / 2), PartLook { Hue::Red, true } },
        { "picked beside", aClick (1, 1), PartLook { Hue::Red, false } },
        { "a new view port", [] (HighlightPicture& thePicture) { thePicture.NewViewPort(); }, PartLook { Hue::Red, false } },
        { "under the pointer in the new one", aHover (THE_WIDTH / 2, THE_HEIGHT / 2), PartLook { Hue::Red, true } },
        { "the pointer gone from the new one", aHover (1, 1), PartLook { Hue::Red, false } },
        { "picked in the new one", aClick (THE_WIDTH / 2, THE_HEIGHT / 2), PartLook { Hue::Red, true } },
        { "picked beside in the new one", aClick (1, 1), PartLook { Hue::Red, false } },
    });
}

INSTANTIATE_TEST_SUITE_P (
    Rebuilds, SelectionHighlight,
    ::testing::Values (
        Rebuild { "NewAppearance",
                  [] (HighlightPicture& thePicture) {
                      thePicture.Part().SetAppearance (ModelData_Appearance (THE_OTHER_COLOR));
                      thePicture.Update();
                  },
                  Hue::Blue, true },
        // A new geometry is shown by a new interactive object: the selection
        // went with the old one, the plain way as the batched one.
        Rebuild { "NewGeometry",
                  [] (HighlightPicture& thePicture) {
                      thePicture.Part().SetGeometry (MakeBoxNode (-12., -8., -10., 12., 8., 12., THE_PART_COLOR).Geometry());
                      thePicture.Update();
                  },
                  Hue::Red, false },
        Rebuild { "NewViewPortAfterTheOnlyOneWent", [] (HighlightPicture& thePicture) { thePicture.NewViewPort(); }, Hue::Red, true }),
    [] (const ::testing::TestParamInfo<Rebuild>& theInfo) { return std::string (theInfo.param.Name); });

}
}
