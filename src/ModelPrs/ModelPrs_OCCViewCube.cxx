/*
 * Holds the state of the navigation cube and works out which of its elements lies under a window
 * point. Each drawn frame stores the camera matrix, from which CubeWorldView and CubeProjection
 * give the transformation used both for drawing and for picking. Pick turns the point into a
 * segment through the cube, tests it against the triangles of each side and makes the nearest hit
 * the current element, which SetState and CurrentElement then refer to. Until CreateElements has
 * run there are no sides, and each pick misses.
 */
#include "ModelPrs_OCCViewCube.hxx"

#include "ModelPrs_OCCViewCubeSide.hxx"
#include "ModelPrs_OCCViewCubeTrihedron.hxx"

#include <movri/ModelPrs_ViewCubeStyle.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Point2d.hxx>

#include <cassert>
#include <cmath>
#include <limits>
#include <map>
#include <string>

namespace movri {
namespace internal {

namespace {

//! The order of the elements in the cube's list: the faces +X, -X, +Y, -Y,
//! +Z, -Z, then the edges and the corners by id. At exactly equal distances
//! the earlier entry wins a pick.
const ViewCubeElement THE_SIDE_ORDER[THE_VIEW_CUBE_ELEMENT_COUNT] = {
    ModelPrs_VCE_Xpos, ModelPrs_VCE_Xneg, ModelPrs_VCE_Ypos, ModelPrs_VCE_Yneg, ModelPrs_VCE_Zpos, ModelPrs_VCE_Zneg,
    ModelPrs_VCE_XposYpos, ModelPrs_VCE_XposZpos, ModelPrs_VCE_YposZpos, ModelPrs_VCE_XnegYneg, ModelPrs_VCE_XnegYpos,
    ModelPrs_VCE_XnegZneg, ModelPrs_VCE_XnegZpos, ModelPrs_VCE_YnegZneg, ModelPrs_VCE_YnegZpos, ModelPrs_VCE_XposYneg,
    ModelPrs_VCE_XposZneg, ModelPrs_VCE_YposZneg, ModelPrs_VCE_XposYposZpos, ModelPrs_VCE_XposYnegZpos,
    ModelPrs_VCE_XposYposZneg, ModelPrs_VCE_XnegYposZpos, ModelPrs_VCE_XposYnegZneg, ModelPrs_VCE_XnegYposZneg,
    ModelPrs_VCE_XnegYnegZpos, ModelPrs_VCE_XnegYnegZneg
};

//! The trihedron runs 1.1 cube edges along each axis from its start, which
//! lies half of that below the centre on every axis.
const double THE_TRIHEDRON_SCALE = 1.1;

//! A picking ray that is this close to parallel to a triangle's plane misses it.
const double THE_PARALLEL_TOLERANCE = 1e-7;

//! Where the segment from theNear to theNear + theDir meets the element,
//! measured from theNear; negative when it misses. The first triangle hit counts.
double HitDistance (ViewCubeElement theSide, const gp_XYZ& theNear, const gp_XYZ& theDir)
{
    const ModelPrs_OCCViewCubeHelper::SideParameters aRecord = ModelPrs_OCCViewCubeHelper::SideParams (theSide);
    // The coordinates are a flat list of x, y, z triples, so vertex 2 starts at index 6.
    auto aVertex = [&aRecord] (std::uint64_t theIndex) {
        return gp_XYZ (aRecord.Coordinates[3 * theIndex], aRecord.Coordinates[3 * theIndex + 1],
                       aRecord.Coordinates[3 * theIndex + 2]);
    };
    for (std::size_t i = 0; i + 2 < aRecord.CoordinateIndices.size(); i += 3) {
        const gp_XYZ anA = aVertex (aRecord.CoordinateIndices[i]);
        const gp_XYZ aB = aVertex (aRecord.CoordinateIndices[i + 1]);
        const gp_XYZ aC = aVertex (aRecord.CoordinateIndices[i + 2]);
        gp_XYZ aNormal = (aB - anA).Crossed (aC - anA);
        const double aLength = aNormal.Modulus();
        // A triangle without area has no normal to divide by its length.
        if (aLength <= 0.) {
            continue;
        }
        aNormal /= aLength;
        const double aDenominator = aNormal.Dot (theDir);
        if (std::abs (aDenominator) < THE_PARALLEL_TOLERANCE) {
            continue;
        }
        // theDir spans the whole segment and is not normalised, so aT is the fraction travelled: 0
        // at the near end, 1 at the far end. From z = 1 with direction (0, 0, -2), a triangle at z
        // = 0.5 gives aT = 0.25 and a distance of 0.5. Values outside 0 to 1 lie beyond the
        // segment.
        const double aT = aNormal.Dot (anA - theNear) / aDenominator;
        if (aT < 0. || aT > 1.) {
            continue;
        }
        const gp_XYZ aPoint = theNear + theDir * aT;
        if (ModelPrs_OCCViewCubeHelper::IsPointInTriangle (aPoint, anA, aB, aC)) {
            return (aPoint - theNear).Modulus();
        }
    }
    return -1.;
}

//! A window coordinate as the pick reads it: truncated to whole pixels;
//! false when it is not a number or lies beyond any viewport.
bool WholePixel (double theValue, float& theResult)
{
    if (!std::isfinite (theValue) || std::abs (theValue) > static_cast<double> (std::numeric_limits<int>::max())) {
        return false;
    }
    // The cast drops the fraction towards zero, so 10.7 becomes 10 and -0.6 becomes 0. The range
    // test above keeps it defined.
    theResult = static_cast<float> (static_cast<int> (theValue));
    return true;
}

}

// myAspects is filled by position, so these five values must follow the order in which
// ModelPrs_OCCViewCubeAspects declares its fields.
ModelPrs_OCCViewCube::ModelPrs_OCCViewCube()
    : myIsBuilt (false),
      myAspects { OpenGl_Aspects(), OpenGl_Aspects(), OpenGl_Aspects(),
                  ModelPrs_OCCViewCubeHelper::CreateTextAspects (Font_FA_Bold),
                  ModelPrs_OCCViewCubeHelper::CreateTextAspects (Font_FA_Regular) }
{
    ModelPrs_OCCViewCubeHelper::SetupAspectsMaterial (myAspects.Normal);
    ModelPrs_OCCViewCubeHelper::SetupAspectsMaterial (myAspects.Hovered);
    ModelPrs_OCCViewCubeHelper::SetupAspectsMaterial (myAspects.Pressed);
}

ModelPrs_OCCViewCube::~ModelPrs_OCCViewCube() = default;

void ModelPrs_OCCViewCube::SetStyle (const ModelPrs_ViewCubeStyle& theStyle)
{
    // A null style leaves the present colours in place.
    if (theStyle.IsNull()) {
        return;
    }
    ModelPrs_OCCViewCubeHelper::SetAspectsColor (myAspects.TrihedronText, theStyle.TrihedronTextColor());
    ModelPrs_OCCViewCubeHelper::SetAspectsColor (myAspects.Text, theStyle.TextColor());
    ModelPrs_OCCViewCubeHelper::SetAspectsColor (myAspects.Normal, theStyle.NormalColor());
    ModelPrs_OCCViewCubeHelper::SetAspectsColor (myAspects.Hovered, theStyle.HoveredColor());
    ModelPrs_OCCViewCubeHelper::SetAspectsColor (myAspects.Pressed, theStyle.PressedColor());
}

void ModelPrs_OCCViewCube::CheckThread()
{
#ifndef NDEBUG
    // A default-constructed id belongs to no thread and marks that none has been recorded. The
    // first caller's id is then kept for the life of the cube.
    if (myThread == std::thread::id()) {
        myThread = std::this_thread::get_id();
    }
    assert (myThread == std::this_thread::get_id() && "a view port's frames and input run on one thread");
#endif
}

bool ModelPrs_OCCViewCube::SetState (int theState)
{
    CheckThread();
    // The range is checked before the current element, so a bad value throws even when nothing is
    // picked.
    if (theState < ModelPrs_VCS_Normal || theState > ModelPrs_VCS_Pressed) {
        throw Base_Exception ("ModelPrs_ViewCube::SetState: the state must be 0 (normal), 1 (hovered) or 2 (pressed), not "
                              + std::to_string (theState));
    }
    // True is returned only for an actual change; with no current element, or with the state
    // already set, nothing happens.
    if (!myCurrentElement || myCurrentElement->myState == theState) {
        return false;
    }
    myCurrentElement->myState = theState;
    return true;
}

OpenGl_Mat4 ModelPrs_OCCViewCube::CubeProjection()
{
    OpenGl_Mat4 aProjection;
    // The matrix starts as the identity; negating z makes points nearer the viewer get the smaller
    // depth. A point at z = 0.5 gets depth -0.5, one at z = -0.5 gets 0.5. There is no
    // perspective, and x and y from -1 to 1 fill the viewport.
    aProjection.SetValue (2, 2, -1.f);
    return aProjection;
}

OpenGl_Mat4 ModelPrs_OCCViewCube::CubeWorldView() const
{
    // Works on a copy, so the stored orientation keeps its translation. Clearing the last column
    // keeps the cube's origin in the middle of the viewport however the camera moves.
    OpenGl_Mat4 aWorldView = myOrientation;
    aWorldView.SetValue (0, 3, 0.f);
    aWorldView.SetValue (1, 3, 0.f);
    aWorldView.SetValue (2, 3, 0.f);
    return aWorldView;
}

bool ModelPrs_OCCViewCube::Pick (const ModelData_Point2d& thePoint)
{
    CheckThread();
    std::shared_ptr<ModelPrs_OCCViewCubeElement> aHit;
    float aPx = 0.f, aPy = 0.f;
    OpenGl_Mat4 anInverse;
    // A viewport without area shows nothing to hit.
    if (myViewport[2] > 0 && myViewport[3] > 0 && WholePixel (thePoint.X(), aPx) && WholePixel (thePoint.Y(), aPy)
        && (CubeProjection() * CubeWorldView()).Inverted (anInverse)) {
        // Maps the pixel to the range -1 to 1 across the viewport: with x 400 and width 200, pixel
        // 450 gives 2 * 50 / 200 - 1 = -0.5. The point must use the viewport's own pixels, with y
        // counted upwards from the bottom.
        const float aNx = 2.f * (aPx - static_cast<float> (myViewport[0])) / static_cast<float> (myViewport[2]) - 1.f;
        const float aNy = 2.f * (aPy - static_cast<float> (myViewport[1])) / static_cast<float> (myViewport[3]) - 1.f;
        // The same window position at depths -1 and 1, taken back through the inverse matrix,
        // gives the two ends of the picking segment in the cube's coordinates.
        const OpenGl_Vec4 aNear = anInverse * OpenGl_Vec4 (aNx, aNy, -1.f, 1.f);
        const OpenGl_Vec4 aFar = anInverse * OpenGl_Vec4 (aNx, aNy, 1.f, 1.f);
        if (aNear.w() != 0.f && aFar.w() != 0.f) {
            const gp_XYZ aNearPoint (aNear.x() / aNear.w(), aNear.y() / aNear.w(), aNear.z() / aNear.w());
            const gp_XYZ aFarPoint (aFar.x() / aFar.w(), aFar.y() / aFar.w(), aFar.z() / aFar.w());
            // Nearest first; an equal distance keeps the earlier slot.
            std::map<double, std::size_t> aHits;
            for (std::size_t aSlot = 0; aSlot < mySides.size(); ++aSlot) {
                if (!mySides[aSlot]) {
                    continue;
                }
                const double aDistance = HitDistance (mySides[aSlot]->Side(), aNearPoint, aFarPoint - aNearPoint);
                if (aDistance >= 0.) {
                    // emplace ignores a distance that is already a key, which is what lets the
                    // earlier slot win a tie.
                    aHits.emplace (aDistance, aSlot);
                }
            }
            if (!aHits.empty()) {
                aHit = mySides[aHits.begin()->second];
            }
        }
    }
    // The state is touched only when the element changes: the old one returns to normal, while a
    // repeated hit keeps its state, so a pressed side stays pressed. The new element's state is
    // left for SetState, and a miss leaves no current element.
    if (aHit != myCurrentElement) {
        if (myCurrentElement) {
            myCurrentElement->myState = ModelPrs_VCS_Normal;
        }
        myCurrentElement = aHit;
    }
    return aHit != nullptr;
}

int ModelPrs_OCCViewCube::CurrentElement() const
{
    // The cast gives null both when nothing is current and when the element is not a side; both
    // cases report 0.
    const ModelPrs_OCCViewCubeSide* aSide = dynamic_cast<const ModelPrs_OCCViewCubeSide*> (myCurrentElement.get());
    return aSide != nullptr ? static_cast<int> (aSide->Side()) : 0;
}

void ModelPrs_OCCViewCube::CreateElements()
{
    // The trihedron is assigned last, so its presence means that the sides exist too. If making an
    // element throws, the next call starts over.
    if (myTrihedron) {
        return;
    }
    for (std::size_t aSlot = 0; aSlot < mySides.size(); ++aSlot) {
        mySides[aSlot] = std::make_shared<ModelPrs_OCCViewCubeSide> (THE_SIDE_ORDER[aSlot]);
    }
    // For a cube size of 1 the axes are 1.1 long and run from -0.55 to 0.55.
    const double anAxisLength = ModelPrs_OCCViewCubeHelper::CubeSize() * THE_TRIHEDRON_SCALE;
    myTrihedron = std::make_shared<ModelPrs_OCCViewCubeTrihedron> (gp_XYZ (-anAxisLength / 2., -anAxisLength / 2., -anAxisLength / 2.),
                                                                   anAxisLength);
}

}
}
