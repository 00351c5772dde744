/*
 * Models one prototype of each kind of solid, centred on the Z axis and standing on z = 0, then
 * fills a compound with shifted copies of them. The kind follows the running index modulo the
 * number of kinds, and the same index gives column and row. A count of 0 yields an empty compound.
 */
#include "SolidGrid.hxx"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

namespace {

//! Distance between neighbouring solids in the grid; every solid fits in a cube of THE_SIZE.
constexpr double THE_PITCH = 15.;
constexpr double THE_SIZE = 10.;
constexpr double THE_HOLE_RADIUS = 2.5;
//! How far the drill reaches beyond the box on either side.
constexpr double THE_DRILL_OVERHANG = 1.;

// SolidKind_NbKinds must stay last: it sizes the prototype array and is the modulus that cycles
// the kinds.
enum SolidKind { SolidKind_BoxWithHole, SolidKind_Cylinder, SolidKind_Sphere, SolidKind_NbKinds };

TopoDS_Shape MakeSolid (SolidKind theKind)
{
    const double aHalf = THE_SIZE / 2.;
    switch (theKind) {
        case SolidKind_BoxWithHole: {
            const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (-aHalf, -aHalf, 0.), THE_SIZE, THE_SIZE, THE_SIZE).Shape();
            // The drill spans z = -1 to 11, so its end faces never coincide with the box's faces
            // at 0 and 10.
            const TopoDS_Shape aDrill = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (0., 0., -THE_DRILL_OVERHANG), gp::DZ()),
                                                                  THE_HOLE_RADIUS, THE_SIZE + 2. * THE_DRILL_OVERHANG).Shape();
            return BRepAlgoAPI_Cut (aBox, aDrill).Shape();
        }
        case SolidKind_Cylinder:
            return BRepPrimAPI_MakeCylinder (gp_Ax2 (gp::Origin(), gp::DZ()), aHalf, THE_SIZE).Shape();
        case SolidKind_Sphere:
        case SolidKind_NbKinds:
            break;
    }
    return BRepPrimAPI_MakeSphere (gp_Pnt (0., 0., aHalf), aHalf).Shape();
}

}

TopoDS_Shape MakeSolidGrid (int theCount)
{
    // Rounded up so that the rows suffice: 2000 solids give 45 columns, with 20 solids in the last
    // row.
    const int aSide = static_cast<int> (std::ceil (std::sqrt (static_cast<double> (theCount))));
    TopoDS_Shape aKinds[SolidKind_NbKinds];
    for (int k = 0; k < SolidKind_NbKinds; ++k) {
        aKinds[k] = MakeSolid (static_cast<SolidKind> (k));
    }
    BRep_Builder aBuilder;
    TopoDS_Compound anAssembly;
    aBuilder.MakeCompound (anAssembly);
    for (int i = 0; i < theCount; ++i) {
        // Without the copy, solids of one kind would share their geometry and differ only in
        // location.
        TopoDS_Shape aSolid = BRepBuilderAPI_Copy (aKinds[i % SolidKind_NbKinds]).Shape();
        gp_Trsf aMove;
        aMove.SetTranslation (gp_Vec (THE_PITCH * (i % aSide), THE_PITCH * (i / aSide), 0.));
        aSolid.Move (aMove);
        aBuilder.Add (anAssembly, aSolid);
    }
    return anAssembly;
}
