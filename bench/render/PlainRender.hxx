#ifndef _PlainRender_HeaderFile
#define _PlainRender_HeaderFile

// A plain OCCT program doing the render example's job: read a B-rep or STL
// file, mesh B-rep bodies as the library does (a fraction of each body's
// diagonal; a body whose faces all carry a triangulation keeps it), display it in AIS shaded with face boundaries (an STL mesh with
// its feature edges), fit, draw once into the image and write the PNG.
// As a plain OCCT user writes it for a file, the B-rep file's whole shape may
// instead be one AIS_Shape that meshes itself as OCCT's defaults say; and an
// STL file RWStl's triangulation with its node normals as one AIS_Triangulation.

#include <AIS_InteractiveContext.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <chrono>
#include <string>

//! Seconds spent in each step of one plain render (Mesh: the node normals of a triangulation).
struct PlainTimes
{
    double Read = 0., Mesh = 0., View = 0., Presentations = 0., Framing = 0., Render = 0., Encode = 0.;
    //! When the image was written: what follows until Render returns is letting the scene go.
    std::chrono::steady_clock::time_point Written;
};

//! What a process sets up once: the X display and the OpenGL graphic driver.
class PlainRenderer
{
public:
    PlainRenderer();

    //! Renders theModel (.brep, .rle or .stl) into a theWidth x theHeight PNG at theOut.
    //! With theIsWhole, a B-rep file's shape is shown as one AIS_Shape, not as one per body.
    bool Render (const std::string& theModel, const std::string& theOut, unsigned int theWidth, unsigned int theHeight,
                 PlainTimes& theTimes, bool theIsWhole = false) const;

    //! Renders the STL file theModel as one AIS_Triangulation with RWStl's
    //! reading and Poly_Triangulation::ComputeNormals.
    bool RenderTriangulation (const std::string& theModel, const std::string& theOut, unsigned int theWidth,
                              unsigned int theHeight, PlainTimes& theTimes) const;

private:
    struct PlainView
    {
        Handle(V3d_Viewer)             Viewer;
        Handle(AIS_InteractiveContext) Context;
        Handle(V3d_View)               View;
    };

    //! A viewer with default lights, a context and a hidden view on the gradient background.
    PlainView OpenView() const;
    //! Fits the iso view, draws it once into a picture of the size and writes it.
    bool DrawAndSave (const PlainView& theView, const std::string& theOut, unsigned int theWidth, unsigned int theHeight,
                      PlainTimes& theTimes) const;

    Handle(Aspect_DisplayConnection) myDisplay;
    Handle(OpenGl_GraphicDriver)     myDriver;
};

#endif
