/*
 * Draws an X3D point set as OCCT markers and makes its points selectable. Drawing takes one of two
 * paths: with a colour node, points are sorted by colour and each colour gets its own group and
 * marker aspect; without one, all points share a single group, coloured by the material's emissive
 * colour if there is one. Both paths, and the selection, multiply coordinates by the same unit
 * coefficient, which must stay so for picking to match what is seen.
 */
#include <movri/X3DAIS_PointSet.hxx>

#include <movri/X3DAIS_Helper.hxx>
#include <movri/core/ModelData_Color.hxx>

#include <Graphic3d_ArrayOfPoints.hxx>
#include <Graphic3d_AspectMarker3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Select3D_SensitivePoint.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>

#include <map>
#include <tuple>
#include <vector>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DAIS_PointSet, X3DAIS_Geometry)

X3DAIS_PointSet::X3DAIS_PointSet (const Handle(X3DRendering_PointSet)& thePointSet,
                                  const Handle(X3DShape_Appearance)& theAppearance)
    : X3DAIS_Geometry (thePointSet, theAppearance)
{}

X3DAIS_PointSet::~X3DAIS_PointSet() = default;

void X3DAIS_PointSet::Compute (const Handle(PrsMgr_PresentationManager)&,
                               const Handle(Prs3d_Presentation)& thePrs,
                               const Standard_Integer)
{
    // Compute can run again for the same presentation, so old groups are dropped first or the
    // points would pile up.
    thePrs->Clear (true);
    const Handle(X3DRendering_PointSet) aSet = Handle(X3DRendering_PointSet)::DownCast (myGeometry);
    if (aSet.IsNull()) {
        return;
    }
    Handle(X3DShape_X3DMaterialNode) aMaterial;
    if (!myAppearance.IsNull()) {
        aMaterial = myAppearance->Material();
    }
    // This aspect belongs to the drawer and may be shared, so the code below copies it before
    // setting a colour.
    const Handle(Graphic3d_AspectMarker3d)& aMarker = myDrawer->PointAspect()->Aspect();
    const double aCoef = X3DAIS_Helper::UnitCoef();
    const int aNbPoints = aSet->NumberOfVertices();
    const Handle(X3DRendering_Color) aColors = Handle(X3DRendering_Color)::DownCast (aSet->Color());

    if (!aColors.IsNull()) {
        typedef std::tuple<float, float, float, float> ColorKey;
        std::map<ColorKey, std::vector<int>> aGroups;
        if (!aColors->IsEmpty()) {
            for (int k = 0; k < aNbPoints; ++k) {
                // When there are fewer colours than points, the last colour serves the rest: with
                // 3 colours and 5 points, points 2, 3 and 4 all use colour 2.
                const NCollection_Vec4<float>& aC = aColors->RGBA (std::min (k, aColors->Size() - 1));
                // Points are gathered by exact colour value, so red, green, red gives two groups:
                // points 0 and 2, and point 1.
                aGroups[ColorKey (aC.r(), aC.g(), aC.b(), aC.a())].push_back (k);
            }
        }
        // Each colour gets a marker aspect of its own: one aspect re-coloured
        // for every group would leave all groups in the last colour.
        for (const auto& aGroupEntry : aGroups) {
            Handle(Graphic3d_AspectMarker3d) anAspect = new Graphic3d_AspectMarker3d (*aMarker);
            const ColorKey& aKey = aGroupEntry.first;
            Quantity_Color aColor;
            X3DAIS_Helper::Convert (ModelData_Color (std::get<0> (aKey), std::get<1> (aKey), std::get<2> (aKey)), aColor);
            anAspect->SetColor (aColor);
            Handle(Graphic3d_ArrayOfPoints) anArray = new Graphic3d_ArrayOfPoints (static_cast<int> (aGroupEntry.second.size()));
            for (int k : aGroupEntry.second) {
                anArray->AddVertex (gp_Pnt (aSet->Coord()->XYZ (k) * aCoef));
            }
            Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
            aGroup->SetPrimitivesAspect (anAspect);
            aGroup->AddPrimitiveArray (anArray);
        }
        // Colours per point take precedence, so the emissive colour below is not looked at.
        return;
    }

    Handle(Graphic3d_AspectMarker3d) anAspect = aMarker;
    ModelData_Color anEmissive;
    if (X3DAIS_Helper::EmissiveColor (aMaterial, anEmissive)) {
        // The copy is made only when a colour has to be set; otherwise the drawer's own aspect is
        // used unchanged.
        anAspect = new Graphic3d_AspectMarker3d (*aMarker);
        Quantity_Color aColor;
        X3DAIS_Helper::Convert (anEmissive, aColor);
        anAspect->SetColor (aColor);
    }
    Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
    aGroup->SetPrimitivesAspect (anAspect);
    // An empty set still gets its group and aspect, but no zero-length vertex array.
    if (aNbPoints > 0) {
        Handle(Graphic3d_ArrayOfPoints) anArray = new Graphic3d_ArrayOfPoints (aNbPoints);
        for (int k = 0; k < aNbPoints; ++k) {
            anArray->AddVertex (gp_Pnt (aSet->Coord()->XYZ (k) * aCoef));
        }
        aGroup->AddPrimitiveArray (anArray);
    }
}

void X3DAIS_PointSet::ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                                        const Standard_Integer)
{
    const Handle(X3DRendering_PointSet) aSet = Handle(X3DRendering_PointSet)::DownCast (myGeometry);
    if (aSet.IsNull()) {
        return;
    }
    const double aCoef = X3DAIS_Helper::UnitCoef();
    // One owner is shared by all the points, so picking any of them selects the whole object. The
    // selection mode is ignored: each mode gets the same points.
    Handle(SelectMgr_EntityOwner) anOwner = new SelectMgr_EntityOwner (this, 0);
    for (int k = 0; k < aSet->NumberOfVertices(); ++k) {
        theSelection->Add (new Select3D_SensitivePoint (anOwner, gp_Pnt (aSet->Coord()->XYZ (k) * aCoef)));
    }
}

}
}
