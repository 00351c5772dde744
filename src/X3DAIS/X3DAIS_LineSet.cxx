/*
 * Draws a line set as one array of polylines, optionally coloured per vertex, and makes one
 * sensitive curve per polyline for picking. Compute and ComputeSelection each read the geometry
 * afresh and share no arrays, so neither depends on the other having run. Both scale coordinates
 * by the same unit factor, which keeps the picked curves on the drawn ones.
 */
#include <movri/X3DAIS_LineSet.hxx>

#include <movri/X3DAIS_Helper.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Point.hxx>

#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_Group.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Select3D_SensitiveCurve.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>
#include <TColgp_HArray1OfPnt.hxx>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DAIS_LineSet, X3DAIS_Geometry)

namespace {

// Clamps and truncates, so 0.5 becomes 127; NaN fails the first test and becomes 0.
Standard_Byte ToByte (double theValue)
{
    if (!(theValue > 0.)) { return 0; }
    if (theValue >= 1.) { return 255; }
    return static_cast<Standard_Byte> (theValue * 255.);
}

}

X3DAIS_LineSet::X3DAIS_LineSet (const Handle(X3DRendering_LineSet)& theLineSet,
                                const Handle(X3DShape_Appearance)& theAppearance)
    : X3DAIS_Geometry (theLineSet, theAppearance)
{}

X3DAIS_LineSet::~X3DAIS_LineSet() = default;

void X3DAIS_LineSet::Compute (const Handle(PrsMgr_PresentationManager)&,
                              const Handle(Prs3d_Presentation)& thePrs,
                              const Standard_Integer)
{
    thePrs->Clear (true);
    const Handle(X3DRendering_LineSet) aSet = Handle(X3DRendering_LineSet)::DownCast (myGeometry);
    if (aSet.IsNull()) {
        return;
    }
    Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
    Handle(Graphic3d_AspectLine3d) aLine = myDrawer->LineAspect()->Aspect();
    const double aCoef = X3DAIS_Helper::UnitCoef();
    Handle(X3DRendering_Color) aColors = Handle(X3DRendering_Color)::DownCast (aSet->Color());
    // An empty colour node is treated like a missing one. This also keeps the size used for
    // clamping the colour index below at 1 or more.
    if (!aColors.IsNull() && aColors->IsEmpty()) {
        aColors.Nullify();
    }
    X3DAIS_Helper::Convert (myAppearance, !aColors.IsNull(), aLine, false);

    const int aNbVertices = aSet->NumberOfVertices();
    const int aNbPolylines = aSet->NumberOfPolylines();
    // The polylines take their vertices one after another from the coordinate list, so the sum of
    // their lengths must not exceed the list.
    int aNeeded = 0;
    for (int p = 0; p < aNbPolylines; ++p) {
        aNeeded += aSet->NumberOfVertices (p);
    }
    // Polylines that reach past the coordinate list cannot be drawn.
    if (aNbVertices == 0 || aNbPolylines == 0 || aNeeded > aNbVertices) {
        return;
    }
    Handle(Graphic3d_ArrayOfPolylines) anArray = new Graphic3d_ArrayOfPolylines (
        aNbVertices, aNbPolylines, 0, aColors.IsNull() ? Graphic3d_ArrayFlags_None : Graphic3d_ArrayFlags_VertexColor);
    // Runs on across polylines and is never reset: after a first polyline of 3 vertices, the
    // second starts at coordinate 3.
    int k = 0;
    for (int p = 0; p < aNbPolylines; ++p) {
        const int aCount = aSet->NumberOfVertices (p);
        anArray->AddBound (aCount);
        for (int j = 0; j < aCount; ++j, ++k) {
            const Standard_Integer anIndex = anArray->AddVertex (gp_Pnt (aSet->Coord()->XYZ (k) * aCoef));
            if (!aColors.IsNull()) {
                Quantity_Color aColor;
                // If there are fewer colours than vertices, the last colour serves the rest: with
                // 3 colours, vertex 5 takes colour 2.
                X3DAIS_Helper::Convert (aColors->Value (std::min (k, aColors->Size() - 1)), aColor);
                anArray->SetVertexColor (anIndex, Graphic3d_Vec4ub (ToByte (aColor.Red()), ToByte (aColor.Green()),
                                                                    ToByte (aColor.Blue()), 255));
            }
        }
    }
    aGroup->SetPrimitivesAspect (aLine);
    aGroup->AddPrimitiveArray (anArray, Standard_True);
}

void X3DAIS_LineSet::ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                                       const Standard_Integer)
{
    const Handle(X3DRendering_LineSet) aSet = Handle(X3DRendering_LineSet)::DownCast (myGeometry);
    if (aSet.IsNull()) {
        return;
    }
    const double aCoef = X3DAIS_Helper::UnitCoef();
    // All curves share one owner, so picking any polyline selects the whole line set.
    Handle(SelectMgr_EntityOwner) anOwner = new SelectMgr_EntityOwner (this, 0);
    for (int p = 0; p < aSet->NumberOfPolylines(); ++p) {
        const int aCount = aSet->NumberOfVertices (p);
        // An array from 1 to 0 would be an invalid range, so polylines without vertices are passed
        // over.
        if (aCount < 1) {
            continue;
        }
        Handle(TColgp_HArray1OfPnt) aPoints = new TColgp_HArray1OfPnt (1, aCount);
        for (int j = 0; j < aCount; ++j) {
            aPoints->SetValue (j + 1, gp_Pnt (aSet->Coordinate (p, j).XYZ() * aCoef));
        }
        theSelection->Add (new Select3D_SensitiveCurve (anOwner, aPoints));
    }
}

}
}
