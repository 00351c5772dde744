/*
 * Builds a sample model from OCCT primitives and, separately, a scene node with an annotation that
 * belongs to it. The model is a tree: parts and a sub-assembly are placed as instances under one
 * root assembly, with the plane z = 0 as the common floor. The annotation holds no reference to
 * the model and only repeats its coordinates, so moving the plate or the first bolt means changing
 * the numbers in MakeDemoNote too.
 */
#include "DemoAssembly.hxx"

#include <movri/ModelPrs_SceneNodeFactory.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Axis3Placement.hxx>
#include <movri/core/ModelData_Assembly.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>
#include <movri/core/ModelData_PMIOutlinedComponent.hxx>
#include <movri/core/ModelData_PMIPlane.hxx>
#include <movri/core/ModelData_PMITextComponent.hxx>
#include <movri/core/ModelData_PMITriangulatedComponent.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_Plane.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>

using namespace movri;

namespace {

// Puts the colour on the part itself, so it applies wherever the part is placed. The bolt is built
// without this helper because its instances bring their own colours.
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

    // The plate fills z = -5 to 0, so its top face is the z = 0 plane on which the column, the
    // bolts and the cover start.
    aRoot.AddInstance (MakePart (BRepPrimAPI_MakeBox (gp_Pnt (-60, -40, -5), gp_Pnt (60, 40, 0)).Shape(), "Base plate",
                                 ModelData_Color (0.55f, 0.57f, 0.62f, 1.f)), "Base plate");
    // With radius 12 about x = -30 the column spans x = -42 to -18 and z = 0 to 50. The cover
    // added last spans x = -50 to -10 and z = 0 to 60, which leaves 8 at the sides and 10 above.
    aRoot.AddInstance (MakePart (BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (-30, 0, 0), gp::DZ()), 12, 50).Shape(),
                                 "Column", ModelData_Color (0.85f, 0.35f, 0.1f, 1.f)), "Column");

    // One bolt part shared by three instances, each instance with its own
    // colour (the part has none: a part's own colour would win).
    const ModelData_Part aBolt (ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (
                                    BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (0, 0, 0), gp::DZ()), 4, 18).Shape())), "Bolt");
    // Read with the same index as aBoltColors, so both arrays and the loop's limit of 3 must
    // change together.
    const double aBoltX[] = { 10, 30, 50 };
    const ModelData_Color aBoltColors[] = { ModelData_Color (0.9f, 0.1f, 0.1f, 1.f), ModelData_Color (0.1f, 0.7f, 0.2f, 1.f),
                                            ModelData_Color (0.15f, 0.3f, 0.9f, 1.f) };
    for (int i = 0; i < 3; ++i) {
        // The colour is set on the instance that AddInstance returns; aBolt stays as it is and is
        // shared by all three.
        ModelData_Instance anInstance = aRoot.AddInstance (aBolt, Move (aBoltX[i], -25, 0), "Bolt");
        anInstance.SetAppearance (ModelData_Appearance (aBoltColors[i]));
    }

    // A nested sub-assembly: a ball on a ring, placed twice.
    ModelData_Assembly aHolder ("Holder");
    // The tube's centre line lies at z = 3 and its radius is 3, so the ring rests on z = 0 of the
    // holder.
    aHolder.AddInstance (MakePart (BRepPrimAPI_MakeTorus (gp_Ax2 (gp_Pnt (0, 0, 3), gp::DZ()), 9, 3).Shape(), "Ring",
                                   ModelData_Color (0.3f, 0.3f, 0.35f, 1.f)), "Ring");
    aHolder.AddInstance (MakePart (BRepPrimAPI_MakeSphere (gp_Pnt (0, 0, 12), 8).Shape(), "Ball",
                                   ModelData_Color (0.95f, 0.75f, 0.1f, 1.f)), "Ball");
    // The ring's outer radius is 9 + 3 = 12, so the two holders span x = 8 to 32 and 33 to 57: a
    // gap of 1 between them, and both within the plate.
    aRoot.AddInstance (aHolder, Move (20, 20, 0), "Holder 1");
    aRoot.AddInstance (aHolder, Move (45, 20, 0), "Holder 2");

    // A translucent cover over the column.
    aRoot.AddInstance (MakePart (BRepPrimAPI_MakeBox (gp_Pnt (-50, -20, 0), gp_Pnt (-10, 20, 60)).Shape(), "Cover",
                                 ModelData_Color (0.4f, 0.7f, 1.f, 0.35f)), "Cover");

    aModel.AddRoot (aRoot);
    return aModel;
}

ModelPrs_SceneNode MakeDemoNote()
{
    // The note's plane lies just above the plate's top face (z = 0), so that
    // the plate does not hide it; its coordinates are the plate's x and y.
    const double aLift = 0.05;
    ModelData_PMIGraphicalElement aNote (Base_PublicObject::initialized{});
    aNote.SetPlane (ModelData_PMIPlane (ModelData_Plane (ModelData_Axis3Placement (
        ModelData_Point (0., 0., aLift), ModelData_Direction (0., 0., 1.), ModelData_Direction (1., 0., 0.)))));

    // The frame below is 7 high, which leaves 3 to spare for this text height; the text's point
    // lies 1.5 above the frame's lower edge.
    const double aTextHeight = 4.;
    // The final Standard_True closes the polygon with the side back to the first point; the leader
    // further down omits it and stays open.
    const TopoDS_Wire aFrame = BRepBuilderAPI_MakePolygon (gp_Pnt (12., -39., 0.), gp_Pnt (38., -39., 0.), gp_Pnt (38., -32., 0.),
                                                           gp_Pnt (12., -32., 0.), Standard_True).Wire();
    aNote.AddComponent (ModelData_PMITextComponent (Base_UTF16String ("3 x BOLT M8"), ModelData_Point2d (14., -37.5),
                                                    ModelData_Direction2d (1., 0.), static_cast<float> (aTextHeight),
                                                    ModelData_ShapeFactory::Create (aFrame)));
    // The leader runs from the frame's corner to the foot of the first bolt.
    const TopoDS_Wire aLeader = BRepBuilderAPI_MakePolygon (gp_Pnt (12., -32., 0.), gp_Pnt (10., -29., 0.)).Wire();
    aNote.AddComponent (ModelData_PMIOutlinedComponent (ModelData_ShapeFactory::Create (aLeader)));
    // Filled parts are given in model coordinates.
    ModelData_IndexedTriangleSet anArrowhead;
    // The tip (10, -29) is where the leader ends and also the bolt's rim: centre y = -25 less the
    // radius 4. The points carry aLift themselves, unlike the frame and the leader, whose z = 0 is
    // relative to the note's plane.
    anArrowhead.AddCoordinates ({ ModelData_Point (10., -29., aLift), ModelData_Point (10.1, -31.2, aLift),
                                  ModelData_Point (11.7, -30.2, aLift) });
    aNote.AddComponent (ModelData_PMITriangulatedComponent (anArrowhead));

    ModelPrs_SceneNode aNode = ModelPrs_SceneNodeFactory().CreateNode (aNote);
    aNode.SetAppearance (ModelData_Appearance (ModelData_Color (0.05f, 0.1f, 0.4f, 1.f)));
    return aNode;
}
