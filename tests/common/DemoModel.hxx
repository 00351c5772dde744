#ifndef _movri_tests_DemoModel_HeaderFile
#define _movri_tests_DemoModel_HeaderFile

// A small product model that tests and benchmarks share: a few boxes and
// cylinders in nested assemblies, with colours and one shared part.
//
//   "Demo" (assembly)
//   +- "BoxInstance"        -> "Box" (part, 10 x 10 x 10 red box at the origin)
//   +- "WheelsInstance"     translated by (20, 0, 0), blue appearance
//   |  -> "Wheels" (assembly)
//   |     +- "Wheel1"       -> "Wheel" (part, cylinder radius 2, height 5, grey)
//   |     +- "Wheel2"       translated by (0, 10, 0) -> the same "Wheel" part
//   +- "LidInstance"        translated by (0, 0, 12), green appearance
//      -> "Lid" (part, 10 x 10 x 1 box without colour of its own)

#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Assembly.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <string>
#include <vector>

namespace movri {
namespace test {

//! A translation as a core transformation.
inline ModelData_Transformation Translation (double theX, double theY, double theZ)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (gp_Vec (theX, theY, theZ));
    return ModelData_Transformation (aTrsf);
}

//! A part with one B-rep representation of an axis-aligned box from the origin;
//! the part carries the colour when `theHasColor` is true.
inline ModelData_Part MakeBoxPart (const char* theName, double theDX, double theDY, double theDZ,
                                   const ModelData_Color& theColor = ModelData_Color (1.f, 0.f, 0.f), bool theHasColor = true)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (theDX, theDY, theDZ).Shape();
    ModelData_Part aPart (ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (aBox)), Base_UTF16String (theName));
    if (theHasColor) {
        aPart.SetAppearance (ModelData_Appearance (theColor));
    }
    return aPart;
}

//! A part with one B-rep representation of a cylinder along +Z from the origin.
inline ModelData_Part MakeCylinderPart (const char* theName, double theRadius, double theHeight,
                                        const ModelData_Color& theColor = ModelData_Color (0.5f, 0.5f, 0.5f))
{
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (theRadius, theHeight).Shape();
    ModelData_Part aPart (ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (aCylinder)), Base_UTF16String (theName));
    aPart.SetAppearance (ModelData_Appearance (theColor));
    return aPart;
}

//! The demo model drawn above, made anew on each call.
inline ModelData_Model MakeDemoModel()
{
    ModelData_Part aBox   = MakeBoxPart ("Box", 10., 10., 10.);
    ModelData_Part aWheel = MakeCylinderPart ("Wheel", 2., 5.);
    ModelData_Part aLid   = MakeBoxPart ("Lid", 10., 10., 1., ModelData_Color (1.f, 1.f, 1.f), false);

    ModelData_Assembly aWheels (Base_UTF16String ("Wheels"));
    aWheels.AddInstance (aWheel, Base_UTF16String ("Wheel1"));
    aWheels.AddInstance (aWheel, Translation (0., 10., 0.), Base_UTF16String ("Wheel2"));

    ModelData_Assembly aRoot (Base_UTF16String ("Demo"));
    aRoot.AddInstance (aBox, Base_UTF16String ("BoxInstance"));
    ModelData_Instance aWheelsInstance = aRoot.AddInstance (aWheels, Translation (20., 0., 0.), Base_UTF16String ("WheelsInstance"));
    aWheelsInstance.SetAppearance (ModelData_Appearance (ModelData_Color (0.f, 0.f, 1.f)));
    ModelData_Instance aLidInstance = aRoot.AddInstance (aLid, Translation (0., 0., 12.), Base_UTF16String ("LidInstance"));
    aLidInstance.SetAppearance (ModelData_Appearance (ModelData_Color (0.f, 1.f, 0.f)));

    ModelData_Model aModel (Base_UTF16String ("Demo"));
    aModel.AddRoot (aRoot);
    return aModel;
}

//! A large flat-ish assembly for benchmarks: `theNbOccurrences` part
//! occurrences spread over sub-assemblies of at most 100 instances each, every
//! instance translated; the occurrences cycle through `theNbDistinct` box parts
//! (at least one), so parts are shared.
inline ModelData_Model MakeLargeAssembly (int theNbOccurrences, int theNbDistinct)
{
    const int aNbDistinct = theNbDistinct < 1 ? 1 : theNbDistinct;
    std::vector<ModelData_Part> aParts;
    for (int i = 0; i < aNbDistinct; ++i) {
        aParts.push_back (MakeBoxPart (("Box " + std::to_string (i)).c_str(), 1. + i % 7, 1. + i % 5, 1. + i % 3,
                                       ModelData_Color (float (i % 3) / 2.f, float (i % 5) / 4.f, float (i % 7) / 6.f)));
    }
    ModelData_Assembly aRoot (Base_UTF16String ("Large"));
    ModelData_Assembly aGroup;
    for (int i = 0; i < theNbOccurrences; ++i) {
        if (i % 100 == 0) {
            aGroup = ModelData_Assembly (Base_UTF16String ("Group " + std::to_string (i / 100)));
            aRoot.AddInstance (aGroup, Translation (0., 0., 10. * (i / 100)));
        }
        aGroup.AddInstance (aParts[i % aNbDistinct], Translation (10. * (i % 10), 10. * ((i / 10) % 10), 0.));
    }
    ModelData_Model aModel (Base_UTF16String ("Large"));
    aModel.AddRoot (aRoot);
    return aModel;
}

}
}

#endif
