#ifndef _movri_tests_PMITestShapes_HeaderFile
#define _movri_tests_PMITestShapes_HeaderFile

// Outline shapes of PMI test elements, in the z = 0 plane of the element's plane.

#include <movri/core/ModelData_Shape.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

namespace movri {
namespace test {

//! One straight edge.
inline ModelData_Shape Segment (double theX0, double theY0, double theX1, double theY1)
{
    return ModelData_ShapeFactory::Create (BRepBuilderAPI_MakeEdge (gp_Pnt (theX0, theY0, 0.), gp_Pnt (theX1, theY1, 0.)).Edge());
}

//! An axis-aligned rectangle: one closed wire of four edges.
inline ModelData_Shape Frame (double theX0, double theY0, double theX1, double theY1)
{
    BRepBuilderAPI_MakePolygon aPolygon (gp_Pnt (theX0, theY0, 0.), gp_Pnt (theX1, theY0, 0.),
                                         gp_Pnt (theX1, theY1, 0.), gp_Pnt (theX0, theY1, 0.), Standard_True);
    return ModelData_ShapeFactory::Create (aPolygon.Wire());
}

}
}

#endif
