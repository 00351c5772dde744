/*
 * Creates measurements by asking ModelAlgo_MeasurementHelper for the numbers and wrapping them in
 * the matching implementation; when the helper fails, the result is a null measurement. Distances
 * and angles are built afresh on each call and do not touch the factory's state. Radii and
 * diameters come in minor and major pairs computed together, so RadiusOrDiameter returns the
 * requested member and keeps the other in the factory for a following call.
 */
#include <movri/ModelPrs_MeasurementFactory.hxx>

#include <movri/helpers/ModelPrs_CheckedImpl.hxx>

#include <movri/ModelPrs_AngleBetweenPlanesMeasurementImpl.hxx>
#include <movri/ModelPrs_AngleBetweenVertexesMeasurementImpl.hxx>
#include <movri/ModelPrs_DistanceMeasurementImpl.hxx>
#include <movri/ModelPrs_RadiusMeasurementImpl.hxx>

#include "ModelPrs_MeasurementFactoryImpl.hxx"


#include <string>

#include <movri/core/ModelAlgo_MeasurementHelper.hxx>
#include <movri/core/ModelData_Circle.hxx>
#include <movri/core/ModelData_Face.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_Shape.hxx>
#include <movri/core/ModelData_Vertex.hxx>

#include <cmath>
#include <utility>

namespace movri {

using namespace internal;

namespace {

// The numeric values must stay 0 and 1, as they are stored in the factory's integer myMemberTag
// and compared with it.
enum Member { Minor = 0, Major = 1 };

// Returns one member of a radius or diameter pair, computing both. For a shape with radii 3 and 5,
// asking for the minor one returns 3 and caches 5 under Major; asking next for the major one
// returns that cached object. Asking for the minor one again misses, because the tag is Major, and
// computes a new pair.
ModelPrs_Measurement RadiusOrDiameter (ModelPrs_MeasurementFactoryImpl& theFactory,
                                       const ModelData_Shape& theShape,
                                       ModelPrs_MeasurementType theType,
                                       Member theMember)
{
    // A hit needs the same type, the same member and an equal shape. The returned handle shares
    // the cached object, so a unit or size set through one such handle shows in the others.
    ModelPrs_MeasurementImpl* aCached = theFactory.myCached.get();
    if (aCached && aCached->Type() == theType && theFactory.myMemberTag == theMember
        && !aCached->Shapes().empty() && aCached->Shapes().front().IsEqual (theShape)) {
        return ModelPrs_Measurement (aCached);
    }

    std::pair<double, double> aValues (0.0, 0.0);
    std::pair<ModelData_Circle, ModelData_Circle> aCircles;
    std::pair<ModelData_Point, ModelData_Point> aPoints;
    const bool anOk = theType == ModelPrs_MT_Radius
                    ? ModelAlgo_MeasurementHelper::Radius (theShape, aValues, aCircles, aPoints)
                    : ModelAlgo_MeasurementHelper::Diameter (theShape, aValues, aCircles, aPoints);
    // Leaves before the cache is written, so a failed request keeps the previous counterpart.
    if (!anOk) {
        return ModelPrs_Measurement();
    }

    // In each helper result, first belongs to the minor member and second to the major one.
    auto aMake = [&] (Member theWhich) {
        return boost::intrusive_ptr<ModelPrs_MeasurementImpl> (
            theWhich == Minor
                ? new ModelPrs_RadiusMeasurementImpl (theType, aValues.first, aCircles.first, aPoints.first, theShape)
                : new ModelPrs_RadiusMeasurementImpl (theType, aValues.second, aCircles.second, aPoints.second, theShape));
    };
    boost::intrusive_ptr<ModelPrs_MeasurementImpl> aRequested = aMake (theMember);
    const Member anOther = theMember == Minor ? Major : Minor;
    // When the two values agree within 1e-7, as for a circle of radius 4, one object serves as
    // both members, and the minor and major requests then return the same measurement.
    boost::intrusive_ptr<ModelPrs_MeasurementImpl> aCounterpart =
        std::fabs (aValues.first - aValues.second) <= 1e-7 ? aRequested : aMake (anOther);
    // The tag names the cached member, not the one returned, and must be updated together with the
    // pointer.
    theFactory.myCached    = aCounterpart;
    theFactory.myMemberTag = anOther;
    return ModelPrs_Measurement (aRequested.get());
}

}

namespace {

internal::ModelPrs_MeasurementFactoryImpl& CheckedFactory (const ModelPrs_MeasurementFactory& theFactory,
                                                           const char*                        theWhere)
{
    return internal::ModelPrs_CheckedImpl<internal::ModelPrs_MeasurementFactoryImpl> (theFactory, "ModelPrs_MeasurementFactory",
                                                                                      theWhere, "the factory is null");
}

}

ModelPrs_MeasurementFactory::ModelPrs_MeasurementFactory()
    : Base_PublicObject (new ModelPrs_MeasurementFactoryImpl())
{}

ModelPrs_Measurement ModelPrs_MeasurementFactory::CreateDistance (const ModelData_Shape& theFirst,
                                                                  const ModelData_Shape& theSecond)
{
    double aDistance = -1.0;
    std::pair<ModelData_Point, ModelData_Point> aPoints;
    if (!ModelAlgo_MeasurementHelper::Distance (theFirst, theSecond, aDistance, aPoints)) {
        return ModelPrs_Measurement();
    }
    const double aDX = aPoints.first.X() - aPoints.second.X();
    const double aDY = aPoints.first.Y() - aPoints.second.Y();
    const double aDZ = aPoints.first.Z() - aPoints.second.Z();
    const double aSX = aDX * aDX, aSY = aDY * aDY, aSZ = aDZ * aDZ;
    // Points at most 1e-6 apart give no measurement, as there is no usable direction between them.
    // An offset of 5e-7 along X alone gives 2.5e-13 and is rejected; 2e-6 gives 4e-12 and is kept.
    if (aSX <= 1e-12 && aSY <= 1e-12 && aSZ <= 1e-12 && aSX + aSY + aSZ <= 1e-12) {
        return ModelPrs_Measurement();
    }
    return ModelPrs_Measurement (
        new ModelPrs_DistanceMeasurementImpl (aDistance, aPoints.first, aPoints.second, theFirst, theSecond));
}

ModelPrs_Measurement ModelPrs_MeasurementFactory::CreateMajorRadius (const ModelData_Shape& theShape)
{
    // The factory handle is checked here because the cache lives in its implementation object.
    return RadiusOrDiameter (CheckedFactory (*this, "CreateMajorRadius"), theShape, ModelPrs_MT_Radius, Major);
}

ModelPrs_Measurement ModelPrs_MeasurementFactory::CreateMinorRadius (const ModelData_Shape& theShape)
{
    return RadiusOrDiameter (CheckedFactory (*this, "CreateMinorRadius"), theShape, ModelPrs_MT_Radius, Minor);
}

ModelPrs_Measurement ModelPrs_MeasurementFactory::CreateMajorDiameter (const ModelData_Shape& theShape)
{
    return RadiusOrDiameter (CheckedFactory (*this, "CreateMajorDiameter"), theShape, ModelPrs_MT_Diameter, Major);
}

ModelPrs_Measurement ModelPrs_MeasurementFactory::CreateMinorDiameter (const ModelData_Shape& theShape)
{
    return RadiusOrDiameter (CheckedFactory (*this, "CreateMinorDiameter"), theShape, ModelPrs_MT_Diameter, Minor);
}

ModelPrs_Measurement ModelPrs_MeasurementFactory::CreateAngle (const ModelData_Face& theFirst, const ModelData_Face& theSecond)
{
    double anAngle = -1.0;
    if (!ModelAlgo_MeasurementHelper::Angle (theFirst, theSecond, anAngle)) {
        return ModelPrs_Measurement();
    }
    return ModelPrs_Measurement (new ModelPrs_AngleBetweenPlanesMeasurementImpl (anAngle, theFirst, theSecond));
}

// The middle vertex is passed between the other two both to the helper and to the measurement, so
// the argument order matters.
ModelPrs_Measurement ModelPrs_MeasurementFactory::CreateAngle (const ModelData_Vertex& theFirst,
                                                               const ModelData_Vertex& theMiddle,
                                                               const ModelData_Vertex& theThird)
{
    double anAngle = -1.0;
    if (!ModelAlgo_MeasurementHelper::Angle (theFirst, theMiddle, theThird, anAngle)) {
        return ModelPrs_Measurement();
    }
    return ModelPrs_Measurement (
        new ModelPrs_AngleBetweenVertexesMeasurementImpl (anAngle, theFirst, theMiddle, theThird));
}

}
