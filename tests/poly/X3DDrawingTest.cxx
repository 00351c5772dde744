// Off-screen drawing of X3D geometry objects: pixels are read back.

#include "PolyTestTools.hxx"

#include <movri/X3DAIS_Helper.hxx>
#include <movri/X3DAIS_InteractiveObjectFactory.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/X3DRendering_Color.hxx>
#include <movri/core/X3DShape_Material.hxx>
#include <movri/core/X3DShape_Shape.hxx>

#include <Aspect_DisplayConnection.hxx>
#include <Image_AlienPixMap.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <gtest/gtest.h>

using namespace movri;
using namespace movri::internal;

namespace {

// Sets up a complete drawing chain for each test: connection, driver, viewer with lights, context,
// view and window, in the order in which each needs the one before. The scene is looked at from
// above, with X to the right and Y upwards.
class X3DDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        try {
            myConnection = new Aspect_DisplayConnection();
        } catch (const Standard_Failure&) {
            // GTEST_SKIP returns from SetUp, and the test body is not run, so the null driver and
            // view are not touched on a machine without a display.
            GTEST_SKIP() << "no X display";
        }
        myDriver = new OpenGl_GraphicDriver (myConnection, true);
        myViewer = new V3d_Viewer (myDriver);
        myViewer->SetDefaultLights();
        myViewer->SetLightOn();
        myContext = new AIS_InteractiveContext (myViewer);
        myView = myViewer->CreateView();
        Handle(Xw_Window) aWindow = new Xw_Window (myConnection, "x3d", 0, 0, 200, 200);
        // A virtual window is not mapped on the screen; the view still gets its size of 200 x 200
        // from it.
        aWindow->SetVirtual (true);
        myView->SetWindow (aWindow);
        myView->SetBackgroundColor (Quantity_NOC_BLACK);
        myView->SetProj (V3d_Zpos);
    }

    //! Colour of the pixel at (theX, theY) from the top left.
    Quantity_ColorRGBA Pixel (int theX, int theY)
    {
        // Fits the view anew at each call, so pixel positions relate to the bounds of what is
        // displayed and not to model units.
        myView->FitAll (0.05, false);
        Image_AlienPixMap anImage;
        // An EXPECT, since ASSERT can only be used in functions that return void.
        EXPECT_TRUE (myView->ToPixMap (anImage, 200, 200));
        return anImage.PixelColor (theX, theY);
    }

    Handle(Aspect_DisplayConnection) myConnection;
    Handle(OpenGl_GraphicDriver)     myDriver;
    Handle(V3d_Viewer)               myViewer;
    Handle(AIS_InteractiveContext)   myContext;
    Handle(V3d_View)                 myView;
};

// Gives a new drawer per call, with the X3D defaults that the factory's objects are drawn with.
Handle(Prs3d_Drawer) Drawer()
{
    Handle(Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
    X3DAIS_Helper::Setup (aDrawer);
    return aDrawer;
}

}

TEST_F (X3DDrawing, MaterialColourShowsOnShadedFaces)
{
    Handle(X3DShape_Appearance) anAppearance = new X3DShape_Appearance();
    Handle(X3DShape_Material) aMaterial = new X3DShape_Material();
    aMaterial->SetDiffuseColor (ModelData_Color (1, 0, 0));
    aMaterial->SetAmbientIntensity (1.f);
    anAppearance->SetMaterial (aMaterial);
    Handle(X3DGeometry3D_IndexedFaceSet) aQuad = polytest::MakeFaceSet (
        { gp_XYZ (0, 0, 0), gp_XYZ (10, 0, 0), gp_XYZ (10, 10, 0), gp_XYZ (0, 10, 0) }, { { 0, 1, 2, 3 } });
    const Handle(AIS_InteractiveObject) anObject =
        X3DAIS_InteractiveObjectFactory::Create (new X3DShape_Shape (aQuad, anAppearance), Drawer());
    myContext->Display (anObject, 1, -1, false);
    // FitAll centres the 10 x 10 quad, so the middle pixel lies on it. The bounds are loose
    // because lighting scales the material's red; what counts is that green and blue stay near
    // zero.
    const Quantity_ColorRGBA aCentre = Pixel (100, 100);
    EXPECT_GT (aCentre.GetRGB().Red(), 0.3);
    EXPECT_LT (aCentre.GetRGB().Green(), 0.1);
    EXPECT_LT (aCentre.GetRGB().Blue(), 0.1);
}

TEST_F (X3DDrawing, VertexColoursShowPerTriangle)
{
    // Left triangle red, right triangle blue (each with its own vertices).
    Handle(X3DGeometry3D_IndexedFaceSet) aSet = polytest::MakeFaceSet (
        { gp_XYZ (0, 0, 0), gp_XYZ (5, 0, 0), gp_XYZ (0, 10, 0), gp_XYZ (5, 0, 0), gp_XYZ (10, 0, 0), gp_XYZ (10, 10, 0) },
        { { 0, 1, 2 }, { 3, 4, 5 } });
    // One colour per point: 0 to 2 red, 3 to 5 blue. The point (5, 0, 0) is listed twice so that
    // it can be red in one triangle and blue in the other, with no blending between them.
    Handle(X3DRendering_Color) aColors = new X3DRendering_Color();
    for (int i = 0; i < 3; ++i) { aColors->Append (ModelData_Color (1, 0, 0)); }
    for (int i = 0; i < 3; ++i) { aColors->Append (ModelData_Color (0, 0, 1)); }
    aSet->SetColor (aColors);
    const Handle(AIS_InteractiveObject) anObject = X3DAIS_InteractiveObjectFactory::Create (new X3DShape_Shape (aSet, nullptr), Drawer());
    myContext->Display (anObject, 1, -1, false);
    // With 10 units fitted into 200 pixels, one unit is about 19 pixels around the centre (5, 5).
    // This pixel is near (1.9, 2.9), inside the left triangle, and the next one near (8.7, 2.9),
    // inside the right one.
    const Quantity_ColorRGBA aLeft = Pixel (40, 140);
    const Quantity_ColorRGBA aRight = Pixel (170, 140);
    // Compares the channels with each other, as lighting may dim both colours.
    EXPECT_GT (aLeft.GetRGB().Red(), aLeft.GetRGB().Blue() + 0.2);
    EXPECT_GT (aRight.GetRGB().Blue(), aRight.GetRGB().Red() + 0.2);
}
