#include "DemoAssembly.hxx"

#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Assembly.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <gp_Ax2.hxx>

using namespace movri;

namespace {

ModelData_Part MakePart (const TopoDS_Shape& theShape, const char* theName, const ModelData_Color& theColor)
{
    ModelData_Part aPart (ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (theShape)), theName);
    aPart.SetAppearance (ModelData_Appearance (theColor));
    return aPart;
}

ModelData_Transformation Move (double theX, double theY, double theZ)
{
    return ModelData_Transformation (ModelData_Vector (theX, theY, theZ));
}

}

ModelData_Model MakeDemoAssembly()
{
    ModelData_Model aModel ("Demo assembly");
    ModelData_Assembly aRoot ("Demo");

    aRoot.AddInstance (MakePart (BRepPrimAPI_MakeBox (gp_Pnt (-60, -40, -5), gp_Pnt (60, 40, 0)).Shape(), "Base plate",
                                 ModelData_Color (0.55f, 0.57f, 0.62f, 1.f)), "Base plate");
    aRoot.AddInstance (MakePart (BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (-30, 0, 0), gp::DZ()), 12, 50).Shape(),
                                 "Column", ModelData_Color (0.85f, 0.35f, 0.1f, 1.f)), "Column");

    // One bolt part shared by three instances, each instance with its own
    // colour (the part has none: a part's own colour would win).
    const ModelData_Part aBolt (ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (
                                    BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (0, 0, 0), gp::DZ()), 4, 18).Shape())), "Bolt");
    const double aBoltX[] = { 10, 30, 50 };
    const ModelData_Color aBoltColors[] = { ModelData_Color (0.9f, 0.1f, 0.1f, 1.f), ModelData_Color (0.1f, 0.7f, 0.2f, 1.f),
                                            ModelData_Color (0.15f, 0.3f, 0.9f, 1.f) };
    for (int i = 0; i < 3; ++i) {
        ModelData_Instance anInstance = aRoot.AddInstance (aBolt, Move (aBoltX[i], -25, 0), "Bolt");
        anInstance.SetAppearance (ModelData_Appearance (aBoltColors[i]));
    }

    // A nested sub-assembly: a ball on a ring, placed twice.
    ModelData_Assembly aHolder ("Holder");
    aHolder.AddInstance (MakePart (BRepPrimAPI_MakeTorus (gp_Ax2 (gp_Pnt (0, 0, 3), gp::DZ()), 9, 3).Shape(), "Ring",
                                   ModelData_Color (0.3f, 0.3f, 0.35f, 1.f)), "Ring");
    aHolder.AddInstance (MakePart (BRepPrimAPI_MakeSphere (gp_Pnt (0, 0, 12), 8).Shape(), "Ball",
                                   ModelData_Color (0.95f, 0.75f, 0.1f, 1.f)), "Ball");
    aRoot.AddInstance (aHolder, Move (20, 20, 0), "Holder 1");
    aRoot.AddInstance (aHolder, Move (45, 20, 0), "Holder 2");

    // A translucent cover over the column.
    aRoot.AddInstance (MakePart (BRepPrimAPI_MakeBox (gp_Pnt (-50, -20, 0), gp_Pnt (-10, 20, 60)).Shape(), "Cover",
                                 ModelData_Color (0.4f, 0.7f, 1.f, 0.35f)), "Cover");

    aModel.AddRoot (aRoot);
    return aModel;
}
