/*
 * Renders boxes through a real OpenGL driver and checks the colour of the centre pixel, so a
 * mistake in how colours or textures reach the screen shows up as a wrong pixel. SetUp builds the
 * chain from display connection to viewer, context and view, each step needing the one before it.
 * A test then makes a meshed box with an appearance, passes it to CentreColor and compares the
 * channels it gets back.
 */
#include "BRepTestFixture.hxx"

#include <movri/ModelPrs_OCCBRepRepresentationInteractiveObject.hxx>
#include <movri/core/ModelData_PixMap.hxx>
#include <movri/core/ModelData_PixMapTexture.hxx>
#include <movri/core/ModelData_TextureSet.hxx>

#include <Aspect_DisplayConnectionDefinitionError.hxx>
#include <Image_AlienPixMap.hxx>
#include <Xw_Window.hxx>

using namespace movri;
using namespace movri::internal;

namespace {

//! Draws one object in a 64 x 64 off-screen view, looking down onto its top face.
class BRepDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a display the skip leaves SetUp while the viewer, context and view are still
        // null; the test body does not run, so nothing touches them.
        try {
            myDisplay = new Aspect_DisplayConnection();
        } catch (const Aspect_DisplayConnectionDefinitionError&) {
            GTEST_SKIP() << "no X server (run under xvfb-run)";
        }
        Handle(OpenGl_GraphicDriver) aDriver = new OpenGl_GraphicDriver (myDisplay, true);
        myViewer = new V3d_Viewer (aDriver);
        myViewer->SetDefaultLights();
        myViewer->SetLightOn();
        myContext = new AIS_InteractiveContext (myViewer);
        myView = myViewer->CreateView();
        Handle(Xw_Window) aWindow = new Xw_Window (myDisplay, "brep", 0, 0, 64, 64);
        // A virtual window is not mapped to the screen; the pixels are read back through ToPixMap
        // instead.
        aWindow->SetVirtual (Standard_True);
        myView->SetWindow (aWindow);
        // Against black, a box that is not drawn gives 0 in each channel and fails the 0.3 margins
        // of the tests.
        myView->SetBackgroundColor (Quantity_NOC_BLACK);
    }

    Quantity_Color CentreColor (const Handle(AIS_InteractiveObject)& theObject)
    {
        // Selection mode -1 displays the object without activating any selection.
        myContext->Display (theObject, 1, -1, Standard_False);
        myView->SetProj (V3d_Zpos);
        myView->FitAll (0.3);
        Image_AlienPixMap anImage;
        EXPECT_TRUE (myView->ToPixMap (anImage, 64, 64));
        return anImage.PixelColor (32, 32).GetRGB();
    }

    Handle(Aspect_DisplayConnection) myDisplay;
    Handle(V3d_Viewer)               myViewer;
    Handle(AIS_InteractiveContext)   myContext;
    Handle(V3d_View)                 myView;
};

Handle(ModelPrs_OCCBRepRepresentationInteractiveObject) MakeBox (const ModelData_Appearance& theAppearance)
{
    Handle(ModelPrs_OCCBRepRepresentationInteractiveObject) anObject = new ModelPrs_OCCBRepRepresentationInteractiveObject (
        ModelData_BRepRepresentation (ModelData_Shape (brep_test::MeshedBox())), theAppearance);
    ModelPrs_AppearanceHelper::Setup (anObject->Attributes());
    return anObject;
}

}

TEST_F (BRepDrawTest, RedFaceIsRed)
{
    const Quantity_Color aColor = CentreColor (MakeBox (brep_test::ColorAppearance (1.f, 0.f, 0.f)));
    // the default material adds a grey specular highlight under the head light
    EXPECT_GT (aColor.Red(), aColor.Green() + 0.3);
    EXPECT_GT (aColor.Red(), aColor.Blue() + 0.3);
    EXPECT_NEAR (aColor.Green(), aColor.Blue(), 0.02);
}

TEST_F (BRepDrawTest, TexturedFaceCarriesItsTexture)
{
    // a uniform green image, modulated over a white material
    ModelData_PixMap aPixMap (4, 4, ModelData_PF_RGB);
    // Bytes run R, G, B, so 1, 4, 7 and so on are the green ones; a step of 3 fits only rows
    // without padding.
    for (std::size_t anIndex = 1; anIndex < aPixMap.DataSize(); anIndex += 3) {
        aPixMap.ChangeData()[anIndex] = 255;
    }
    ModelData_Appearance anAppearance = brep_test::ColorAppearance (1.f, 1.f, 1.f);
    anAppearance.SetTextureSet (ModelData_TextureSet (ModelData_PixMapTexture (aPixMap)));
    const Quantity_Color aColor = CentreColor (MakeBox (anAppearance));
    EXPECT_GT (aColor.Green(), aColor.Red() + 0.3);
    EXPECT_GT (aColor.Green(), aColor.Blue() + 0.3);

    // without the texture the same face is grey-white
    const Quantity_Color aPlain = CentreColor (MakeBox (brep_test::ColorAppearance (1.f, 1.f, 1.f)));
    EXPECT_GT (aPlain.Red(), 0.3);
    EXPECT_NEAR (aPlain.Red(), aPlain.Green(), 0.02);
}
