// Batched drawing against plain OCCT drawing of the same scene: after each
// step of a scenario the grabbed pictures are equal pixel for pixel.
#include "BatchedPicture.hxx"

#include "ModelPrs_OCCOpenGlProxyCStructure.hxx"

#include <movri/ModelPrs_ClippingManager.hxx>
#include <movri/ModelPrs_ClippingPlane.hxx>
#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_Selection.hxx>
#include <movri/ModelPrs_SelectionManager.hxx>
#include <movri/ModelPrs_SceneNodeFactory.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_DrawingSheet.hxx>
#include <movri/core/ModelData_DrawingText.hxx>
#include <movri/core/ModelData_DrawingView.hxx>
#include <movri/core/ModelData_Plane.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <BRep_Builder.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectText3d.hxx>
#include <Graphic3d_Text.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS_Compound.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <TopoDS_Face.hxx>
#include <V3d_View.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace movri {
namespace test {

namespace {

//! Three boxes, selectable as whole nodes, in three colours (each alone in
//! its merged arrays) or all in the first one (sharing them).
std::vector<ModelPrs_SceneNode> Boxes (bool theIsOneColour = false)
{
    // Green is the first box's colour in both variants; with theIsOneColour the other two boxes
    // take it as well.
    const ModelData_Color aFirst (0.f, 1.f, 0.f, 1.f);
    // The boxes leave gaps between them: in x they span -10 to 10, 15 to 30 and -30 to -18. None
    // hides another in the top view, and the picking test relies on these numbers.
    std::vector<ModelPrs_SceneNode> aNodes = {
        MakeBoxNode (-10, -10, -10, 10, 10, 10, aFirst),
        MakeBoxNode (15, -5, 0, 30, 5, 8, theIsOneColour ? aFirst : ModelData_Color (1.f, 0.2f, 0.1f, 1.f)),
        MakeBoxNode (-30, 12, -4, -18, 25, 4, theIsOneColour ? aFirst : ModelData_Color (0.2f, 0.3f, 1.f, 1.f)) };
    for (ModelPrs_SceneNode& aNode : aNodes) {
        aNode.SetSelectionMode (ModelPrs_SM_Node);
    }
    return aNodes;
}

// A placement that scales about the origin, then turns by 0.4 radians about the z axis, then
// shifts. The turn is there even when theScale is left at 1.
ModelData_Transformation Moved (double theX, double theY, double theScale = 1.0)
{
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (theX, theY, 0.0));
    gp_Trsf aScale;
    aScale.SetScale (gp_Pnt (0.0, 0.0, 0.0), theScale);
    gp_Trsf aTurn;
    aTurn.SetRotation (gp_Ax1 (gp_Pnt (0.0, 0.0, 0.0), gp_Dir (0.0, 0.0, 1.0)), 0.4);
    // The rightmost factor acts first. For Moved (2, -3, 1.5) the point (10, 0, 0) is scaled to
    // (15, 0, 0), turned to about (13.82, 5.84, 0) and shifted to about (15.82, 2.84, 0).
    return ModelData_Transformation (aMove * aTurn * aScale);
}

//! What a scenario does to the scene of one picture; the pictures are
//! compared after each step.
typedef std::function<void (BatchedPicture&, std::vector<ModelPrs_SceneNode>&)> Step;

// One row of the parameterised test. Before and each step run twice, once for the plain picture
// and once for the batched one, so they must do the same thing both times and keep no state of
// their own.
struct Scenario
{
    // Becomes part of the googletest case name, so it has to be unique and made of letters, digits
    // and underscores.
    const char*       Name;
    Step              Before; //!< on the nodes, before they are shown
    std::vector<Step> Steps;
};

// Serves as Before where the nodes need no preparation, and as the step put in front of the others
// to compare the picture as first shown.
void NoStep (BatchedPicture&, std::vector<ModelPrs_SceneNode>&) {}

// Only sets the mode on the nodes. Callers do this before BatchedPicture::Show, so no Update has
// to follow.
void ShowAll (ModelPrs_DisplayMode theMode, std::vector<ModelPrs_SceneNode>& theNodes)
{
    for (ModelPrs_SceneNode& aNode : theNodes) {
        aNode.SetDisplayMode (theMode);
    }
}

}

// The parameter is a scenario and whether the three boxes share one colour, and with it their
// merged arrays.
class BatchedPictures : public ::testing::TestWithParam<std::tuple<Scenario, bool>> {};

TEST_P (BatchedPictures, EqualPlainOnes)
{
    const Scenario& aScenario = std::get<0> (GetParam());
    const bool isOneColour = std::get<1> (GetParam());
    BatchedPicture aPlain (false);
    BatchedPicture aBatched (true);
    // Each picture gets nodes of its own, so that a step done on one scene leaves the other scene
    // as it was.
    std::vector<ModelPrs_SceneNode> aPlainNodes = Boxes (isOneColour);
    std::vector<ModelPrs_SceneNode> aBatchedNodes = Boxes (isOneColour);
    aScenario.Before (aPlain, aPlainNodes);
    aScenario.Before (aBatched, aBatchedNodes);
    aPlain.Show (aPlainNodes);
    aBatched.Show (aBatchedNodes);
    std::vector<Step> aSteps = aScenario.Steps;
    // With NoStep in front, index 0 is the picture right after Show, and a message naming step 1
    // means the scenario's first own step. A scenario with an empty list is still compared once.
    aSteps.insert (aSteps.begin(), Step (NoStep));
    ModelData_PixMap aPrevious;
    for (size_t anIndex = 0; anIndex < aSteps.size(); ++anIndex) {
        aSteps[anIndex] (aPlain, aPlainNodes);
        aSteps[anIndex] (aBatched, aBatchedNodes);
        const ModelData_PixMap aReference = aPlain.Grab();
        // At index 0 there is no earlier picture to compare with, as aPrevious is still empty.
        if (anIndex > 0) {
            // Every step changes the picture: the comparison below means something.
            EXPECT_GT (Compare (aPrevious, aReference).NbPixels, 0) << "step " << anIndex;
        }
        aPrevious = aReference;
        const ModelData_PixMap aPicture = aBatched.Grab();
        // Ends the test here when nothing was grabbed, before the comparison reads the picture.
        ASSERT_FALSE (aPicture.IsNull());
        EXPECT_TRUE (aBatched.IsBatched()) << "step " << anIndex;
        // If the plain picture were batched as well, the comparison would set batching against
        // itself and prove nothing.
        EXPECT_FALSE (aPlain.IsBatched());
        const PictureDifference aDiff = Compare (aReference, aPicture);
        EXPECT_EQ (aDiff.NbPixels, 0) << "step " << anIndex << ": " << aDiff.Describe();
    }
}

// Combine pairs each of the 11 scenarios with both colourings, which makes 22 cases. Each case
// builds its pictures anew, so scenarios do not influence one another.
INSTANTIATE_TEST_SUITE_P (
    Scenarios, BatchedPictures,
    ::testing::Combine (::testing::Values (
        Scenario { "Displayed", NoStep, {} },
        Scenario { "Shaded", [] (BatchedPicture&, std::vector<ModelPrs_SceneNode>& theNodes) { ShowAll (ModelPrs_DM_Shaded, theNodes); }, {} },
        Scenario { "Wireframe", [] (BatchedPicture&, std::vector<ModelPrs_SceneNode>& theNodes) { ShowAll (ModelPrs_DM_Wireframe, theNodes); }, {} },
        Scenario { "Moved", NoStep, {
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>& theNodes) {
                // Changes the placement alone and leaves the geometry as it is: the centre of the
                // second box goes from (22.5, 0) to about (15.72, 28.76) in the top view.
                theNodes[1].SetTransformation (Moved (-5.0, 20.0));
                thePicture.Update();
            } } },
        Scenario { "ScaledPlacement", NoStep, {
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>& theNodes) {
                // Here the placement also holds a scale: the first box, 20 wide, becomes 30 wide
                // before it is turned and shifted.
                theNodes[0].SetTransformation (Moved (2.0, -3.0, 1.5));
                thePicture.Update();
            } } },
        Scenario { "ErasedAndDisplayedAgain", NoStep, {
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>& theNodes) {
                // The node stays a root of the scene while hidden, unlike in the scenarios that
                // call RemoveRoot.
                theNodes[1].SetVisibilityMode (ModelPrs_VM_Hidden);
                thePicture.Update();
            },
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>& theNodes) {
                theNodes[1].SetVisibilityMode (ModelPrs_VM_Visible);
                thePicture.Update();
            } } },
        // In one colour the first box's arrays go from three ranges to one and back.
        Scenario { "RemovedDownToOneAndAddedAgain", NoStep, {
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>& theNodes) {
                thePicture.Scene().RemoveRoot (theNodes[1]);
                thePicture.Scene().RemoveRoot (theNodes[2]);
                thePicture.Update();
            },
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>& theNodes) {
                // Moves the first box while it is alone, so the step after this adds the other two
                // back beside a part whose placement has changed in between.
                theNodes[0].SetTransformation (Moved (2.0, -3.0, 1.5));
                thePicture.Update();
            },
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>& theNodes) {
                // The same node objects come back, not new boxes, so the scene meets nodes it has
                // already shown and dropped.
                thePicture.Scene().AddRoot (theNodes[1]);
                thePicture.Scene().AddRoot (theNodes[2]);
                thePicture.Update();
            } } },
        Scenario { "RemovedAndAddedAgain", NoStep, {
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>& theNodes) {
                thePicture.Scene().RemoveRoot (theNodes[2]);
                thePicture.Update();
            },
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>& theNodes) {
                thePicture.Scene().AddRoot (theNodes[2]);
                thePicture.Update();
            } } },
        Scenario { "Highlighted", NoStep, {
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>& theNodes) {
                ModelPrs_Selection aSelection (Base_PublicObject::initialized {});
                aSelection.Append (theNodes[0]);
                thePicture.Scene().SelectionManager().Select (aSelection);
                // Selecting changes no node, so there is a Wait instead of an Update; it lets the
                // highlight arrive before the picture is grabbed.
                thePicture.Scene().Wait();
            },
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>&) {
                thePicture.Scene().SelectionManager().DeselectAll();
                thePicture.Scene().Wait();
            } } },
        Scenario { "Ghosted", NoStep, {
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>& theNodes) {
                theNodes[2].SetVisibilityMode (ModelPrs_VM_Ghost);
                thePicture.Update();
            },
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>& theNodes) {
                theNodes[2].SetVisibilityMode (ModelPrs_VM_Visible);
                thePicture.Update();
            } } },
        Scenario { "ClippingPlane", NoStep, {
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>&) {
                // The plane belongs to the view port and not to the scene, so no Update follows;
                // the next grab has to show the cut.
                ModelPrs_ClippingManager aClipping = thePicture.ViewPort().ClippingManager();
                aClipping.AddPlane (ModelPrs_ClippingPlane (ModelData_Plane (1., 0., 0., -5.)));
            },
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>&) {
                ModelPrs_ClippingManager aClipping = thePicture.ViewPort().ClippingManager();
                aClipping.RemoveAll();
            } } }),
                        ::testing::Bool()),
    [] (const ::testing::TestParamInfo<std::tuple<Scenario, bool>>& theInfo) {
        // Gives names such as MovedInOneColour and MovedInThreeColours; without the suffix the two
        // variants of a scenario would clash.
        return std::string (std::get<0> (theInfo.param).Name) + (std::get<1> (theInfo.param) ? "InOneColour" : "InThreeColours");
    });

// A second view port of another size looks at each scene from the front, while the first one keeps
// its top view. The two second view ports are compared with each other, then the two first ones.
TEST (BatchedViewPorts, TwoViewPortsOnOneSceneEqualPlainOnes)
{
    BatchedPicture aPlain (false);
    BatchedPicture aBatched (true);
    aPlain.Show (Boxes());
    aBatched.Show (Boxes());
    ModelPrs_OffscreenViewPort aPlainSecond;
    ModelPrs_OffscreenViewPort aBatchedSecond;
    for (ModelPrs_OffscreenViewPort* aViewPort : { &aPlainSecond, &aBatchedSecond }) {
        ::setenv ("MOVRI_VANTIL_NEW_RENDERER", aViewPort == &aPlainSecond ? "false" : "true", 1);
        aViewPort->SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 0.f)));
        aViewPort->Resize (160, 120);
        // Plain goes with plain and batched with batched: each second view port shows a scene that
        // already has a view port attached.
        aViewPort->AttachToScene (aViewPort == &aPlainSecond ? aPlain.Scene() : aBatched.Scene());
        aViewPort->SetCameraPositionType (ModelPrs_CMT_Front);
        aViewPort->FitAll();
    }
    const PictureDifference aSecond = Compare (aPlainSecond.GrabToPixMap(), aBatchedSecond.GrabToPixMap());
    EXPECT_EQ (aSecond.NbPixels, 0) << aSecond.Describe();
    // The first view ports are grabbed after the second ones have drawn, so this also shows that
    // the second view port did not disturb the first.
    const PictureDifference aFirst = Compare (aPlain.Grab(), aBatched.Grab());
    EXPECT_EQ (aFirst.NbPixels, 0) << aFirst.Describe();
    EXPECT_TRUE (aBatched.IsBatched());
}

}
}

namespace movri {
namespace test {

TEST (BatchedScenes, EachSceneDrawsItsOwnNewPresentations)
{
    // Two batched scenes at once; the part added to the first after the
    // second was shown is drawn in the first.
    BatchedPicture aPlain (false);
    // Both batched scenes stay alive to the end of the test, so a new presentation that went to
    // the wrong one would be missing from the first picture.
    BatchedPicture aFirst (true);
    BatchedPicture aSecond (true);
    aPlain.Show (Boxes());
    aFirst.Show (Boxes());
    aSecond.Show (Boxes());
    for (BatchedPicture* aPicture : { &aPlain, &aFirst }) {
        // The yellow box fills a free spot, x from 0 to 8 and y from 15 to 22, where no other box
        // lies. If it were not drawn, the pictures would differ. The second scene does not get
        // one.
        ModelPrs_SceneNode aNode = MakeBoxNode (0, 15, 0, 8, 22, 6, ModelData_Color (1.f, 1.f, 0.f, 1.f));
        aPicture->Scene().AddRoot (aNode);
        aPicture->Update();
    }
    const PictureDifference aDiff = Compare (aPlain.Grab(), aFirst.Grab());
    EXPECT_EQ (aDiff.NbPixels, 0) << aDiff.Describe();
    EXPECT_TRUE (aFirst.IsBatched());
    EXPECT_TRUE (aSecond.IsBatched());
}

// Moves the mouse position over each box and asks the interactive context what lies there: parts
// drawn together must still be found as separate objects.
TEST (BatchedPicking, APickedBatchedPartIsThatPart)
{
    BatchedPicture aBatched (true);
    std::vector<ModelPrs_SceneNode> aNodes = Boxes();
    aBatched.Show (aNodes);
    aBatched.Grab();
    ASSERT_TRUE (aBatched.IsBatched());
    const auto aScene = std::dynamic_pointer_cast<internal::ModelPrs_OCCSceneBackend> (aBatched.Scene().Impl()->Backend());
    auto* aFront = dynamic_cast<internal::ModelPrs_ViewPortImpl*> (aBatched.ViewPort().Impl());
    // Both pointer casts give null when the backend is of another kind, and the test stops here
    // before they are used.
    ASSERT_TRUE (aScene && aFront);
    auto& aViewPort = dynamic_cast<internal::ModelPrs_OCCOpenGlViewPortImplBackend&> (*aFront->Backend());
    const Handle(V3d_View)& aView = aViewPort.OCCViewPort()->View();
    const Handle(AIS_InteractiveContext)& aContext = aScene->Context();
    std::vector<Handle(AIS_InteractiveObject)> aPicked;
    // These are the centres of the top faces: the second box spans 15 to 30 in x, -5 to 5 in y and
    // ends at z 8, hence (22.5, 0, 8). From the top nothing lies in front of them.
    for (const gp_Pnt& aCentre : { gp_Pnt (0, 0, 10), gp_Pnt (22.5, 0, 8), gp_Pnt (-24, 18.5, 4) }) {
        Standard_Integer anX = 0, anY = 0;
        // Turns the point of the model into the pixel that MoveTo expects.
        aView->Convert (aCentre.X(), aCentre.Y(), aCentre.Z(), anX, anY);
        // The context is used directly here, past the scene's own interface, so the scene's mutex
        // is held meanwhile. It is released after each round.
        std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
        aContext->MoveTo (anX, anY, aView, Standard_False);
        ASSERT_TRUE (aContext->HasDetected());
        aPicked.push_back (aContext->DetectedInteractive());
        EXPECT_TRUE (aContext->DetectedInteractive()->IsKind (STANDARD_TYPE (AIS_ConnectedInteractive)));
    }
    // Three different objects prove that the pick tells the boxes apart, which detecting something
    // at each place would not.
    EXPECT_NE (aPicked[0], aPicked[1]);
    EXPECT_NE (aPicked[1], aPicked[2]);
    EXPECT_NE (aPicked[0], aPicked[2]);
    std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
    // The boxes span 60 by 35 from the top, flatter than the 240 by 180 picture, so a fitted view
    // leaves this pixel near the corner empty.
    aContext->MoveTo (2, 2, aView, Standard_False);
    EXPECT_FALSE (aContext->HasDetected());
}

}
}

namespace movri {
namespace test {

// Covers two changes of view ports on a living scene: a second one that draws and goes away, and
// the first one attached once more.
TEST (BatchedViewPorts, NothingGoesBlankWhenAViewPortGoesOrComesAgain)
{
    BatchedPicture aPlain (false);
    BatchedPicture aBatched (true);
    for (BatchedPicture* aPicture : { &aPlain, &aBatched }) {
        ::setenv ("MOVRI_VANTIL_NEW_RENDERER", aPicture == &aPlain ? "false" : "true", 1);
        // A second view port that goes before the first draws again.
        ModelPrs_OffscreenViewPort aSecond;
        aSecond.Resize (128, 96);
        aSecond.AttachToScene (aPicture->Scene());
        aPicture->Show (Boxes());
        // The second view port draws before the first has been grabbed and is destroyed at the end
        // of this round, so the first must then draw without it.
        aSecond.GrabToPixMap();
    }
    const PictureDifference anAfterSecond = Compare (aPlain.Grab(), aBatched.Grab());
    EXPECT_EQ (anAfterSecond.NbPixels, 0) << anAfterSecond.Describe();

    // The first view port initialised again on the same scene.
    for (BatchedPicture* aPicture : { &aPlain, &aBatched }) {
        ::setenv ("MOVRI_VANTIL_NEW_RENDERER", aPicture == &aPlain ? "false" : "true", 1);
        aPicture->ViewPort().AttachToScene (aPicture->Scene());
        // Camera and fit are set again after attaching, for both pictures alike, so that they are
        // compared from the same view.
        aPicture->ViewPort().SetCameraPositionType (ModelPrs_CMT_Top);
        aPicture->ViewPort().FitAll();
    }
    const PictureDifference anAgain = Compare (aPlain.Grab(), aBatched.Grab());
    EXPECT_EQ (anAgain.NbPixels, 0) << anAgain.Describe();
    // Two blank pictures would also be equal, so the batched one must show something in front of
    // the background.
    EXPECT_GT (ForegroundExtent (aBatched.Grab()).XMax, 0);
    EXPECT_TRUE (aBatched.IsBatched());
}

}
}

namespace movri {
namespace test {

namespace {

// Wraps a bare OCCT shape as a B-rep part in one colour, meshed with the default parameters, so
// that such content goes the same way as other B-rep parts.
ModelPrs_SceneNode ShapeNode (const TopoDS_Shape& theShape, const ModelData_Color& theColor)
{
    const ModelData_BRepRepresentation aRep (ModelData_ShapeFactory::Create (theShape));
    ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
    aNode.SetGeometry (internal::ModelPrs_GeometryFactory::Instance()->Create (aRep, ModelAlgo_BRepMesherParameters()));
    aNode.SetAppearance (ModelData_Appearance (theColor));
    return aNode;
}

//! A box, a wire, free vertices and a text.
std::vector<ModelPrs_SceneNode> MixedContent()
{
    // Each content has its own colour and its own place in the top view, so CountNear can tell
    // from the colour whether it was drawn. For example, the points lie at y 18, above the box
    // that ends at y 10.
    std::vector<ModelPrs_SceneNode> aNodes;
    aNodes.push_back (MakeBoxNode (-10, -10, -10, 10, 10, 10, ModelData_Color (0.f, 1.f, 0.f, 1.f)));
    aNodes.push_back (ShapeNode (BRepBuilderAPI_MakePolygon (gp_Pnt (15, -10, 0), gp_Pnt (30, -10, 0), gp_Pnt (30, 10, 0)).Wire(),
                                 ModelData_Color (1.f, 0.f, 0.f, 1.f)));
    TopoDS_Compound aVertices;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound (aVertices);
    for (int i = 0; i < 5; ++i) {
        // Places the vertices 4 apart at x -28, -24, -20, -16 and -12. The compound makes them a
        // single part.
        aBuilder.Add (aVertices, BRepBuilderAPI_MakeVertex (gp_Pnt (-28 + 4 * i, 18, 0)).Vertex());
    }
    aNodes.push_back (ShapeNode (aVertices, ModelData_Color (1.f, 0.f, 1.f, 1.f)));
    // A face known by its triangles alone (as meshes read from files are):
    // OCCT draws its outline as segments without indices.
    Handle(Poly_Triangulation) aMesh = new Poly_Triangulation (4, 2, false);
    const gp_Pnt aCorners[4] = { gp_Pnt (15, 14, 0), gp_Pnt (30, 14, 0), gp_Pnt (30, 24, 0), gp_Pnt (15, 24, 0) };
    for (int i = 0; i < 4; ++i) {
        // Nodes of a triangulation count from one, the corner array from zero.
        aMesh->SetNode (i + 1, aCorners[i]);
    }
    aMesh->SetTriangle (1, Poly_Triangle (1, 2, 3));
    // Both triangles run in the same sense around the rectangle and share the diagonal from corner
    // 1 to corner 3.
    aMesh->SetTriangle (2, Poly_Triangle (1, 3, 4));
    TopoDS_Face aMeshFace;
    aBuilder.MakeFace (aMeshFace, aMesh);
    aNodes.push_back (ShapeNode (aMeshFace, ModelData_Color (1.f, 1.f, 0.f, 1.f)));
    ModelData_DrawingView aView (Base_UTF16String ("Notes"));
    aView.AddElement (ModelData_DrawingText (Base_UTF16String ("TEXT"), ModelData_Point2d (-28., -25.),
                                             ModelData_TextProperties (8.f, ModelData_TextProperties::BottomLeft)),
                      ModelData_Appearance (ModelData_Color (0.f, 0.5f, 1.f, 1.f)));
    ModelData_DrawingSheet aSheet (Base_UTF16String ("Sheet"));
    aSheet.AddView (aView);
    aNodes.push_back (ModelPrs_SceneNodeFactory().CreateGraph (aSheet));
    return aNodes;
}

// Counts the pixels that IsNear accepts for the given colour; a picture without rows or columns
// gives 0. The count shows that a content is there, not where it is.
int CountNear (const ModelData_PixMap& thePixMap, int theR, int theG, int theB, int theTolerance)
{
    int aCount = 0;
    for (std::size_t y = 0; y < thePixMap.Height(); ++y) {
        for (std::size_t x = 0; x < thePixMap.Width(); ++x) {
            aCount += IsNear (PixelAt (thePixMap, x, y), theR, theG, theB, theTolerance) ? 1 : 0;
        }
    }
    return aCount;
}

}

namespace {

//! A square drawn as triangles and a text beside it, in a presentation that
//! opts in to batching as a B-rep part's does.
class TextedSquare : public AIS_InteractiveObject
{
public:
    void Compute (const Handle(PrsMgr_PresentationManager)&, const Handle(Prs3d_Presentation)& thePrs,
                  const Standard_Integer theMode) override
    {
        // In the plain picture the graphic structure is no proxy, so the cast gives null and the
        // step is skipped; what follows is the same for both pictures. The mode is set before the
        // first group is added.
        if (auto* aProxy = dynamic_cast<internal::ModelPrs_OCCOpenGlProxyCStructure*> (thePrs->CStructure().get())) {
            aProxy->SetDisplayMode (theMode);
        }
        Handle(Graphic3d_ArrayOfTriangles) aSquare = new Graphic3d_ArrayOfTriangles (4, 6);
        aSquare->AddVertex (-30., -24., 0.);
        aSquare->AddVertex (-24., -24., 0.);
        aSquare->AddVertex (-24., -18., 0.);
        aSquare->AddVertex (-30., -18., 0.);
        aSquare->AddEdges (1, 2, 3);
        aSquare->AddEdges (1, 3, 4);
        const Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
        // A copy of the drawer's aspect, because painting the original white would change whatever
        // else uses it.
        Handle(Graphic3d_AspectFillArea3d) aFill = new Graphic3d_AspectFillArea3d (*myDrawer->ShadingAspect()->Aspect());
        aFill->SetInteriorColor (Quantity_NOC_WHITE);
        aGroup->SetGroupPrimitivesAspect (aFill);
        aGroup->AddPrimitiveArray (aSquare);
        Handle(Graphic3d_AspectText3d) aTextAspect = new Graphic3d_AspectText3d();
        aTextAspect->SetColor (Quantity_Color (1., 0.5, 0., Quantity_TOC_RGB));
        aTextAspect->SetFont ("ModelPrs_StandardFont");
        // The text gets a group and an aspect of its own, apart from the square's, but stays in
        // the same presentation.
        const Handle(Graphic3d_Group) aTextGroup = thePrs->NewGroup();
        aTextGroup->SetGroupPrimitivesAspect (aTextAspect);
        Handle(Graphic3d_Text) aText = new Graphic3d_Text (20.f);
        aText->SetText ("TEXT");
        aText->SetPosition (gp_Pnt (-20., -24., 0.));
        aTextGroup->AddText (aText);
    }
    // Adds nothing that could be detected, so the square takes no part in picking.
    void ComputeSelection (const Handle(SelectMgr_Selection)&, const Standard_Integer) override {}
};

}

// A text in a batched presentation is drawn as in the plain picture, beside
// triangles the renderer took over.
TEST (BatchedContent, ATextInABatchedPresentationIsDrawn)
{
    BatchedPicture aPlain (false);
    BatchedPicture aBatched (true);
    // The handle is kept to look up the square's presentation further down; the plain picture's
    // square is not needed again.
    const Handle(TextedSquare) aSquare = new TextedSquare();
    for (BatchedPicture* aPicture : { &aPlain, &aBatched }) {
        aPicture->Show (Boxes());
        const auto aScene = std::dynamic_pointer_cast<internal::ModelPrs_OCCSceneBackend> (aPicture->Scene().Impl()->Backend());
        ASSERT_TRUE (aScene);
        ::setenv ("MOVRI_VANTIL_NEW_RENDERER", aPicture == &aPlain ? "false" : "true", 1);
        std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
        // Displays in mode 1, the mode asked for below, with -1 for no selection mode and without
        // a redraw, which the later grab brings.
        aScene->Context()->Display (aPicture == &aPlain ? new TextedSquare() : aSquare.get(), 1, -1, Standard_False);
    }
    // The square reaches down to y -24 while the boxes end at y -10, so the fit made by Show does
    // not take it in.
    aPlain.ViewPort().FitAll();
    aBatched.ViewPort().FitAll();
    const ModelData_PixMap aReference = aPlain.Grab();
    const ModelData_PixMap aPicture = aBatched.Grab();
    ASSERT_FALSE (aPicture.IsNull());
    // The colour (1, 0.5, 0) is 255, 128, 0 in bytes. Without this count, two pictures that both
    // lack the text would pass as equal.
    EXPECT_GE (CountNear (aReference, 255, 128, 0, 60), 20) << "the text shows";
    {
        const auto aScene = std::dynamic_pointer_cast<internal::ModelPrs_OCCSceneBackend> (aBatched.Scene().Impl()->Backend());
        std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
        const Handle(PrsMgr_Presentation) aPrs = aScene->Context()->MainPrsMgr()->Presentation (aSquare, 1);
        // A missing presentation gives a null pointer, so the expectation below fails with its
        // message instead of the test crashing.
        const auto* aProxy = aPrs.IsNull() ? nullptr : dynamic_cast<const internal::ModelPrs_OCCOpenGlProxyCStructure*> (aPrs->CStructure().get());
        EXPECT_TRUE (aProxy != nullptr && aProxy->IsBatched()) << "the text lies in a batched presentation";
    }
    const PictureDifference aDiff = Compare (aReference, aPicture);
    EXPECT_EQ (aDiff.NbPixels, 0) << aDiff.Describe();
    EXPECT_TRUE (aBatched.IsBatched());
}

// A scene of a box, a wire, free vertices, a face known by its triangles alone
// and a text, in each display mode: every B-rep part is batched, no segment or
// triangle array is left to OCCT, the plain picture shows each content in its
// colour and the batched picture equals it. Points and the mesh face's
// outline (segments without indices) are what a batched picture loses first.
// Points are batched too (drawn without indices, as OCCT draws markers).
TEST (BatchedContent, PointsTextsAndWiresShowAsInThePlainPicture)
{
    // Fresh pictures and nodes are made for each mode, so nothing batched for one mode is left
    // over in the next.
    for (const ModelPrs_DisplayMode aMode : { ModelPrs_DM_ShadedWithBoundaries, ModelPrs_DM_Shaded, ModelPrs_DM_Wireframe }) {
        SCOPED_TRACE (static_cast<int> (aMode));
        BatchedPicture aPlain (false);
        BatchedPicture aBatched (true);
        std::vector<ModelPrs_SceneNode> aPlainNodes = MixedContent();
        std::vector<ModelPrs_SceneNode> aBatchedNodes = MixedContent();
        for (std::vector<ModelPrs_SceneNode>* aNodes : { &aPlainNodes, &aBatchedNodes }) {
            for (ModelPrs_SceneNode& aNode : *aNodes) {
                aNode.SetDisplayMode (aMode);
            }
        }
        aPlain.Show (aPlainNodes);
        aBatched.Show (aBatchedNodes);
        const ModelData_PixMap aReference = aPlain.Grab();
        const ModelData_PixMap aPicture = aBatched.Grab();
        ASSERT_FALSE (aPicture.IsNull());
        // Each line becomes a failure of its own, so the report names the structures and arrays
        // that were not batched, even where the pictures happen to be equal.
        for (const std::string& aLine : aBatched.Unbatched()) {
            ADD_FAILURE() << aLine;
        }
        EXPECT_TRUE (aBatched.IsBatched());

        // The colours are those from MixedContent in bytes: the text's (0, 0.5, 1) is 0, 128, 255.
        // Least is the smallest number of matching pixels that counts as shown.
        const struct Content
        {
            const char* Name;
            int         R, G, B, Tolerance, Least;
        } aContents[] = {
            { "box",       0,   255, 0,   120, 500 },
            { "wire",      255, 0,   0,   40,  100 },
            { "points",    255, 0,   255, 40,  10 },
            { "mesh face", 255, 255, 0,   40,  100 },
            { "text",      0,   128, 255, 60,  100 },
        };
        for (const Content& aContent : aContents) {
            // Counted in the plain picture only: once the comparison below finds no difference,
            // the same counts hold for the batched one.
            EXPECT_GE (CountNear (aReference, aContent.R, aContent.G, aContent.B, aContent.Tolerance), aContent.Least) << aContent.Name;
        }
        const PictureDifference aDiff = Compare (aReference, aPicture);
        EXPECT_EQ (aDiff.NbPixels, 0) << aDiff.Describe();
    }
}


// Free vertices of three parts in one colour share one merged array of points:
// hiding the first (a hidden range before visible ones), moving the second and
// selecting the third each show as in the plain picture, the others untouched,
// in the default mode and in wireframe (where a highlight draws a copy).
TEST (BatchedContent, PointsOfManyPartsAreHiddenMovedAndHighlightedAsPlainOnes)
{
    // Makes three rows of four points at y -16, 0 and 16, one part per row, and a red wire to the
    // right that no step touches. It is called once per picture, so the two scenes share no nodes.
    auto aPointsNodes = []() {
        std::vector<ModelPrs_SceneNode> aNodes;
        BRep_Builder aBuilder;
        for (int aPart = 0; aPart < 3; ++aPart) {
            TopoDS_Compound aVertices;
            aBuilder.MakeCompound (aVertices);
            for (int i = 0; i < 4; ++i) {
                aBuilder.Add (aVertices, BRepBuilderAPI_MakeVertex (gp_Pnt (-24 + 4 * i, -16 + 16 * aPart, 0)).Vertex());
            }
            aNodes.push_back (ShapeNode (aVertices, ModelData_Color (1.f, 0.f, 1.f, 1.f)));
            aNodes.back().SetSelectionMode (ModelPrs_SM_Node);
        }
        aNodes.push_back (ShapeNode (BRepBuilderAPI_MakePolygon (gp_Pnt (10, -20, 0), gp_Pnt (28, -20, 0), gp_Pnt (28, 20, 0)).Wire(),
                                     ModelData_Color (1.f, 0.f, 0.f, 1.f)));
        return aNodes;
    };
    for (const ModelPrs_DisplayMode aMode : { ModelPrs_DM_ShadedWithBoundaries, ModelPrs_DM_Wireframe }) {
        SCOPED_TRACE (static_cast<int> (aMode));
        BatchedPicture aPlain (false);
        BatchedPicture aBatched (true);
        std::vector<ModelPrs_SceneNode> aPlainNodes = aPointsNodes();
        std::vector<ModelPrs_SceneNode> aBatchedNodes = aPointsNodes();
        ShowAll (aMode, aPlainNodes);
        ShowAll (aMode, aBatchedNodes);
        aPlain.Show (aPlainNodes);
        aBatched.Show (aBatchedNodes);
        for (const std::string& aLine : aBatched.Unbatched()) {
            ADD_FAILURE() << aLine;
        }
        // The steps build on one another: at the third, the first part is still hidden and the
        // second still moved. The last step shows the first part again, but the second stays where
        // it was moved.
        const std::vector<Step> aSteps = {
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>& theNodes) {
                theNodes[0].SetVisibilityMode (ModelPrs_VM_Hidden);
                thePicture.Update();
            },
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>& theNodes) {
                // The point (-24, 0, 0) of the middle row goes to about (-16.11, -6.35, 0): turned
                // by 0.4 radians, then shifted by (6, 3).
                theNodes[1].SetTransformation (Moved (6.0, 3.0));
                thePicture.Update();
            },
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>& theNodes) {
                ModelPrs_Selection aSelection (Base_PublicObject::initialized {});
                aSelection.Append (theNodes[2]);
                thePicture.Scene().SelectionManager().Select (aSelection);
                thePicture.Scene().Wait();
            },
            [] (BatchedPicture& thePicture, std::vector<ModelPrs_SceneNode>& theNodes) {
                // There is no Wait after deselecting, because the Update below waits once the
                // first part is visible again.
                thePicture.Scene().SelectionManager().DeselectAll();
                theNodes[0].SetVisibilityMode (ModelPrs_VM_Visible);
                thePicture.Update();
            } };
        ModelData_PixMap aPrevious = aPlain.Grab();
        // Three parts of four vertices make 12 points, so this asks for at least one pixel per
        // point on average.
        EXPECT_GE (CountNear (aPrevious, 255, 0, 255, 40), 12);
        EXPECT_EQ (Compare (aPrevious, aBatched.Grab()).NbPixels, 0);
        int aStep = 0;
        for (const Step& aDo : aSteps) {
            // Steps are counted from one in the trace, within the trace of the display mode, so a
            // failure names both.
            SCOPED_TRACE (++aStep);
            aDo (aPlain, aPlainNodes);
            aDo (aBatched, aBatchedNodes);
            const ModelData_PixMap aReference = aPlain.Grab();
            // A step without visible effect would make the comparison below repeat the one before
            // it.
            EXPECT_GT (Compare (aReference, aPrevious).NbPixels, 0) << "the step changed nothing";
            aPrevious = aReference;
            const PictureDifference aDiff = Compare (aReference, aBatched.Grab());
            EXPECT_EQ (aDiff.NbPixels, 0) << aDiff.Describe();
        }
    }
}

}
}
