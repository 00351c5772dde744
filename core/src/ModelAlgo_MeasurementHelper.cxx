/*
 * Measures distances, radii, diameters and angles on OCCT shapes and classifies edges and faces by
 * their geometry. Radius and Diameter share one path: Radii picks out a circular edge or hands a
 * face to CirclesOfFace, and RadiusOrDiameter scales the values and converts the results. The face
 * angle rests on PlaneNormal, and the surface tests rest on SurfaceType. A null shape, unsuitable
 * geometry or an OCCT failure caught during evaluation gives false, so callers must test the
 * result before they use the output arguments.
 */
#include <movri/core/ModelAlgo_MeasurementHelper.hxx>

#include <movri/core/ModelData_Face.hxx>
#include <movri/core/ModelData_Shape.hxx>
#include <movri/core/ModelData_Vertex.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <GC_MakeCircle.hxx>
#include <Geom_Circle.hxx>
#include <Standard_Failure.hxx>
#include <TopAbs_Orientation.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>

namespace movri {

namespace {

// One measured circle together with a point to attach the measurement to. The radius is kept
// unscaled, also when a diameter is asked for.
struct RadiusResult
{
    double  Radius;
    gp_Circ Circle;
    gp_Pnt  Point;
};

//! Circle of the surface of revolution at parameter v, through its point at u.
bool CirclesOfFace (const TopoDS_Face& theFace, RadiusResult& theMinor, RadiusResult& theMajor)
{
    // Standard_True restricts the adaptor to the face's own parameter bounds. Without it the
    // middle parameters below would come from the whole surface, which is unbounded along a
    // cylinder or a cone.
    BRepAdaptor_Surface aSurface (theFace, Standard_True);
    const double aUMid = 0.5 * (aSurface.FirstUParameter() + aSurface.LastUParameter());
    const double aVMid = 0.5 * (aSurface.FirstVParameter() + aSurface.LastVParameter());
    switch (aSurface.GetType()) {
        case GeomAbs_Cylinder: {
            const gp_Cylinder aCyl = aSurface.Cylinder();
            // The axis direction has unit length, so v is a distance along it: a face from v = 0
            // to v = 10 gets its circle 5 above the cylinder's location.
            const gp_Pnt aCentre = aCyl.Location().Translated (gp_Vec (aCyl.Position().Direction()) * aVMid);
            gp_Ax2 anAx (aCentre, aCyl.Position().Direction(), aCyl.Position().XDirection());
            theMinor.Radius = aCyl.Radius();
            theMinor.Circle = gp_Circ (anAx, aCyl.Radius());
            theMinor.Point  = ElSLib::Value (aUMid, aVMid, aCyl);
            // A cylinder has one radius, so both results are the same and callers can read the
            // pair without knowing the surface type.
            theMajor = theMinor;
            return aCyl.Radius() > 0.0;
        }
        case GeomAbs_Sphere: {
            const gp_Sphere aSph = aSurface.Sphere();
            const gp_Ax3& aPos = aSph.Position();
            theMinor.Radius = aSph.Radius();
            // The circle is the sphere's equator whatever v range the face covers, and the point
            // is taken on that circle at the middle u, not at aVMid.
            theMinor.Circle = gp_Circ (gp_Ax2 (aPos.Location(), aPos.Direction(), aPos.XDirection()), aSph.Radius());
            theMinor.Point  = ElCLib::Value (aUMid, theMinor.Circle);
            theMajor = theMinor;
            return aSph.Radius() > 0.0;
        }
        case GeomAbs_Cone: {
            const gp_Cone aCone = aSurface.Cone();
            RadiusResult aResults[2];
            // A cone's radius changes along v, so the two ends of the face supply the two circles.
            const double aVs[2] = { aSurface.FirstVParameter(), aSurface.LastVParameter() };
            for (int i = 0; i < 2; ++i) {
                Handle(Geom_Curve) anIso = BRep_Tool::Surface (theFace)->VIso (aVs[i]);
                Handle(Geom_Circle) aCircle = Handle(Geom_Circle)::DownCast (anIso);
                // The isoline at constant v has to be a plain Geom_Circle; with another curve type
                // there is no radius to read, and the whole measurement fails.
                if (aCircle.IsNull()) {
                    return false;
                }
                aResults[i].Radius = aCircle->Radius();
                aResults[i].Circle = aCircle->Circ();
                aResults[i].Point  = ElSLib::Value (aUMid, aVs[i], aCone);
            }
            // Which end is wider depends on the cone's direction, so the results are ordered by
            // radius: ends of 8 and 3 give minor 3 and major 8. The swap moves circle and point
            // along with the radius.
            if (aResults[0].Radius > aResults[1].Radius) {
                std::swap (aResults[0], aResults[1]);
            }
            theMinor = aResults[0];
            theMajor = aResults[1];
            // Just the larger radius is tested, so a cone face that runs to its apex, with a minor
            // radius of 0, is still measured.
            return theMajor.Radius > 0.0;
        }
        case GeomAbs_Torus: {
            const gp_Torus aTorus = aSurface.Torus();
            const gp_Ax3& aPos = aTorus.Position();
            // Major: the centre line of the tube.
            theMajor.Radius = aTorus.MajorRadius();
            // This circle has to be set before the tube's section is built, because the section's
            // centre is found on it at the middle u.
            theMajor.Circle = gp_Circ (gp_Ax2 (aPos.Location(), aPos.Direction(), aPos.XDirection()), aTorus.MajorRadius());
            theMajor.Point  = ElSLib::Value (aUMid, aVMid, aTorus);
            // Minor: the tube's section at u.
            const gp_Pnt aCentre = ElCLib::Value (aUMid, theMajor.Circle);
            gp_Vec aRadial (aPos.Location(), aCentre);
            // With a major radius of 0 the tube's centre falls on the torus axis and no radial
            // direction exists; gp_Dir would raise on such a vector.
            if (aRadial.Magnitude() <= gp::Resolution()) {
                return false;
            }
            // The section's plane holds both the radial direction and the torus axis, so its
            // normal is their cross product. For an axis along Z and a middle u of 0 in the
            // standard frame, the radial is X and the normal is -Y.
            const gp_Dir aNormal = gp_Dir (aRadial).Crossed (aPos.Direction());
            theMinor.Radius = aTorus.MinorRadius();
            theMinor.Circle = gp_Circ (gp_Ax2 (aCentre, aNormal, gp_Dir (aRadial)), aTorus.MinorRadius());
            theMinor.Point  = theMajor.Point;
            // When the tube is thicker than its centre line's radius the two trade places, so
            // minor never exceeds major: radii of 2 (centre line) and 5 (tube) come out as minor 2
            // and major 5.
            if (theMinor.Radius > theMajor.Radius) {
                std::swap (theMinor, theMajor);
            }
            return theMinor.Radius > 0.0;
        }
        default:
            return false;
    }
}

// Finds the smaller and larger circle of a circular edge or a supported face. On false the two
// results may be partly filled, which is why RadiusOrDiameter passes its own locals.
bool Radii (const ModelData_Shape& theShape, RadiusResult& theMinor, RadiusResult& theMajor)
{
    if (theShape.IsNull()) {
        return false;
    }
    try {
        const TopoDS_Shape& aShape = theShape.ToOCC();
        if (aShape.ShapeType() == TopAbs_EDGE) {
            BRepAdaptor_Curve aCurve (TopoDS::Edge (aShape));
            if (aCurve.GetType() != GeomAbs_Circle) {
                return false;
            }
            theMinor.Radius = aCurve.Circle().Radius();
            theMinor.Circle = aCurve.Circle();
            // The point lies at the middle parameter of the edge, so it is on the arc itself: an
            // arc from 0 to 90 degrees gives the point at 45.
            theMinor.Point  = aCurve.Value (0.5 * (aCurve.FirstParameter() + aCurve.LastParameter()));
            theMajor = theMinor;
            return theMinor.Radius > 0.0;
        }
        if (aShape.ShapeType() == TopAbs_FACE) {
            return CirclesOfFace (TopoDS::Face (aShape), theMinor, theMajor);
        }
    } catch (const Standard_Failure&) {
    }
    return false;
}

// Radius and Diameter differ just in theFactor, which scales the returned values alone; the
// circles keep their true radius. A radius of 4 with factor 2 gives the value 8 and a circle of
// radius 4. Nothing is written to the outputs when Radii fails.
bool RadiusOrDiameter (const ModelData_Shape& theShape,
                       double theFactor,
                       std::pair<double, double>& theValues,
                       std::pair<ModelData_Circle, ModelData_Circle>& theCircles,
                       std::pair<ModelData_Point, ModelData_Point>& thePoints)
{
    RadiusResult aMinor, aMajor;
    if (!Radii (theShape, aMinor, aMajor)) {
        return false;
    }
    theValues  = std::make_pair (aMinor.Radius * theFactor, aMajor.Radius * theFactor);
    theCircles = std::make_pair (ModelData_Circle (new Geom_Circle (aMinor.Circle)),
                                 ModelData_Circle (new Geom_Circle (aMajor.Circle)));
    thePoints  = std::make_pair (ModelData_Point (aMinor.Point), ModelData_Point (aMajor.Point));
    return true;
}

// Gives the normal of a planar face with the face's orientation applied. It does not catch OCCT
// failures itself; Angle does that for it.
bool PlaneNormal (const TopoDS_Face& theFace, gp_Dir& theNormal)
{
    // Type and plane do not depend on the face's bounds, so Standard_False spares computing them.
    BRepAdaptor_Surface aSurface (theFace, Standard_False);
    if (aSurface.GetType() != GeomAbs_Plane) {
        return false;
    }
    theNormal = aSurface.Plane().Axis().Direction();
    // In a left-handed plane the axis direction is opposite to the cross product of the X and Y
    // directions, so it is turned round. The orientation flip below is independent: a left-handed
    // plane on a reversed face is flipped twice and ends up along the axis again.
    if (!aSurface.Plane().Direct()) {
        theNormal.Reverse();
    }
    if (theFace.Orientation() == TopAbs_REVERSED) {
        theNormal.Reverse();
    }
    return true;
}

// The flag is needed because GeomAbs_OtherSurface is also a genuine surface type. It is false for
// a null shape, for a shape that is not a face and for a face OCCT cannot evaluate.
GeomAbs_SurfaceType SurfaceType (const ModelData_Shape& theShape, bool& theIsFace)
{
    theIsFace = !theShape.IsNull() && theShape.ToOCC().ShapeType() == TopAbs_FACE;
    if (!theIsFace) {
        return GeomAbs_OtherSurface;
    }
    try {
        return BRepAdaptor_Surface (TopoDS::Face (theShape.ToOCC()), Standard_False).GetType();
    } catch (const Standard_Failure&) {
        theIsFace = false;
        return GeomAbs_OtherSurface;
    }
}

}

bool ModelAlgo_MeasurementHelper::Distance (const ModelData_Shape& theFirst,
                                            const ModelData_Shape& theSecond,
                                            double& theDistance,
                                            std::pair<ModelData_Point, ModelData_Point>& thePoints)
{
    if (theFirst.IsNull() || theSecond.IsNull()) {
        return false;
    }
    try {
        BRepExtrema_DistShapeShape aDist (theFirst.ToOCC(), theSecond.ToOCC());
        // At least one solution must exist before point pair 1 is read, as OCCT counts solutions
        // from 1.
        if (!aDist.IsDone() || aDist.NbSolution() < 1) {
            return false;
        }
        theDistance = aDist.Value();
        // Several pairs of points can share the minimum distance, as between two parallel faces;
        // the first pair found is returned.
        thePoints = std::make_pair (ModelData_Point (aDist.PointOnShape1 (1)), ModelData_Point (aDist.PointOnShape2 (1)));
        return true;
    } catch (const Standard_Failure&) {
        return false;
    }
}

bool ModelAlgo_MeasurementHelper::Radius (const ModelData_Shape& theShape,
                                          std::pair<double, double>& theRadii,
                                          std::pair<ModelData_Circle, ModelData_Circle>& theCircles,
                                          std::pair<ModelData_Point, ModelData_Point>& thePoints)
{
    return RadiusOrDiameter (theShape, 1.0, theRadii, theCircles, thePoints);
}

bool ModelAlgo_MeasurementHelper::Diameter (const ModelData_Shape& theShape,
                                            std::pair<double, double>& theDiameters,
                                            std::pair<ModelData_Circle, ModelData_Circle>& theCircles,
                                            std::pair<ModelData_Point, ModelData_Point>& thePoints)
{
    return RadiusOrDiameter (theShape, 2.0, theDiameters, theCircles, thePoints);
}

// The angle lies between the oriented normals, from 0 to pi radians, not between the faces as seen
// from inside the solid. Opposite faces of a box give pi, and faces pointing the same way give 0.
bool ModelAlgo_MeasurementHelper::Angle (const ModelData_Face& theFirst, const ModelData_Face& theSecond, double& theAngle)
{
    if (theFirst.IsNull() || theSecond.IsNull()) {
        return false;
    }
    try {
        gp_Dir aFirst, aSecond;
        if (!PlaneNormal (theFirst.ToOCC(), aFirst) || !PlaneNormal (theSecond.ToOCC(), aSecond)) {
            return false;
        }
        theAngle = aFirst.Angle (aSecond);
        return true;
    } catch (const Standard_Failure&) {
        return false;
    }
}

bool ModelAlgo_MeasurementHelper::Angle (const ModelData_Vertex& theFirst,
                                         const ModelData_Vertex& theMiddle,
                                         const ModelData_Vertex& theThird,
                                         double& theAngle)
{
    if (theFirst.IsNull() || theMiddle.IsNull() || theThird.IsNull()) {
        return false;
    }
    try {
        const gp_Pnt aCentre = BRep_Tool::Pnt (theMiddle.ToOCC());
        const gp_Vec aToFirst (aCentre, BRep_Tool::Pnt (theFirst.ToOCC()));
        const gp_Vec aToThird (aCentre, BRep_Tool::Pnt (theThird.ToOCC()));
        // An angle needs two directions, so an outer vertex that coincides with the middle one is
        // turned down here.
        if (aToFirst.Magnitude() <= gp::Resolution() || aToThird.Magnitude() <= gp::Resolution()) {
            return false;
        }
        // Unsigned, from 0 to pi: with the middle at the origin, points on the X and Y axes give
        // pi/2 in either order.
        theAngle = aToFirst.Angle (aToThird);
        return true;
    } catch (const Standard_Failure&) {
        return false;
    }
}

// An arc counts as well as a full circle, since the curve type is tested and not whether the edge
// is closed.
bool ModelAlgo_MeasurementHelper::IsCircle (const ModelData_Shape& theShape)
{
    if (theShape.IsNull() || theShape.ToOCC().ShapeType() != TopAbs_EDGE) {
        return false;
    }
    try {
        return BRepAdaptor_Curve (TopoDS::Edge (theShape.ToOCC())).GetType() == GeomAbs_Circle;
    } catch (const Standard_Failure&) {
        return false;
    }
}

bool ModelAlgo_MeasurementHelper::IsPlanar (const ModelData_Shape& theShape)
{
    bool anIsFace = false;
    const GeomAbs_SurfaceType aType = SurfaceType (theShape, anIsFace);
    return anIsFace && aType == GeomAbs_Plane;
}

// Decides from the surface type alone; no radius is computed, and the extent of the face plays no
// part.
bool ModelAlgo_MeasurementHelper::IsRadialSurface (const ModelData_Shape& theShape)
{
    bool anIsFace = false;
    const GeomAbs_SurfaceType aType = SurfaceType (theShape, anIsFace);
    return anIsFace && (aType == GeomAbs_Cylinder || aType == GeomAbs_Cone || aType == GeomAbs_Sphere
                        || aType == GeomAbs_Torus || aType == GeomAbs_SurfaceOfRevolution);
}

}
