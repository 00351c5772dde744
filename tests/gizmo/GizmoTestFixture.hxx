/*
 * Gives each test its own viewer, context and view over one graphic driver shared by the whole
 * run. The viewer comes first, because the context and the view are both made from it. No window
 * is set on the view, so tests check computed state and not pixels. TearDown empties the context
 * before it removes the view.
 */
#ifndef _GizmoTestFixture_HeaderFile
#define _GizmoTestFixture_HeaderFile

#include <movri/ModelPrs_AISManipulator.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

namespace gizmo_test {

//! A viewer and a context over a graphic driver without display connection:
//! presentations and selections compute, nothing is drawn.
class ContextFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A static local is built at the first SetUp and then reused; false keeps the driver from
        // creating an OpenGL context in its constructor.
        static Handle(OpenGl_GraphicDriver) THE_DRIVER = new OpenGl_GraphicDriver (Handle(Aspect_DisplayConnection)(), false);
        myViewer = new V3d_Viewer (THE_DRIVER);
        myContext = new AIS_InteractiveContext (myViewer);
        myView = myViewer->CreateView();
    }

    void TearDown() override
    {
        myContext->RemoveAll (Standard_False);
        myView->Remove();
    }

    //! A shaded box displayed in the context, from theCorner with the given sizes.
    Handle(AIS_Shape) DisplayBox (const gp_Pnt& theCorner, double theX, double theY, double theZ)
    {
        Handle(AIS_Shape) aShape = new AIS_Shape (BRepPrimAPI_MakeBox (theCorner, theX, theY, theZ).Shape());
        // Standard_False leaves out the viewer update, as there is no window to redraw.
        myContext->Display (aShape, AIS_Shaded, 0, Standard_False);
        return aShape;
    }

    Handle(V3d_Viewer)             myViewer;
    Handle(AIS_InteractiveContext) myContext;
    Handle(V3d_View)               myView;
};

inline void ExpectPoint (const gp_Pnt& theActual, double theX, double theY, double theZ, double theTolerance = 1e-4)
{
    EXPECT_NEAR (theActual.X(), theX, theTolerance);
    EXPECT_NEAR (theActual.Y(), theY, theTolerance);
    EXPECT_NEAR (theActual.Z(), theZ, theTolerance);
}

}

#endif
