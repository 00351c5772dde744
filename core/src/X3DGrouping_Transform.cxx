/*
 * Holds a translation, a rotation and a uniform scale about a centre, and turns them into one
 * gp_Trsf. The setters shown reject values that Convert could not use, so Convert does no checks
 * of its own. Accept walks the children but applies no transformation; that is left to the
 * visitor.
 */
#include <movri/core/X3DGrouping_Transform.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/X3DBase_NodeVisitor.hxx>

#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Vec.hxx>

#include <cmath>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DGrouping_Transform, X3DGrouping_X3DGroupingNode)

X3DGrouping_Transform::X3DGrouping_Transform()
    : myTranslation (0., 0., 0.), myCenter (0., 0., 0.), myRotationAxis (0., 0., 1.),
      myRotationAngle (0.), myScale (1.)
{}

X3DGrouping_Transform::~X3DGrouping_Transform() = default;

void X3DGrouping_Transform::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        AcceptChildren (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

void X3DGrouping_Transform::SetRotation (const gp_XYZ& theAxis, double theAngle)
{
    // The limit is on the squared length, so the axis must be longer than 1e-14. The axis is
    // stored as given, and gp_Dir normalizes it in Convert.
    if (!(theAxis.SquareModulus() > 1e-28) || !std::isfinite (theAngle)) {
        throw Base_Exception ("X3DGrouping_Transform::SetRotation: the axis must not be zero and the angle finite");
    }
    myRotationAxis = theAxis;
    myRotationAngle = theAngle;
}

void X3DGrouping_Transform::SetScale (double theScale)
{
    // Zero would flatten the children and make the transformation impossible to invert; negative
    // values, which would mirror them, are refused too.
    if (!std::isfinite (theScale) || theScale <= 0.) {
        throw Base_Exception ("X3DGrouping_Transform::SetScale: the scale must be a finite value above 0");
    }
    myScale = theScale;
}

void X3DGrouping_Transform::Convert (const X3DGrouping_Transform& theNode, gp_Trsf& theTrsf)
{
    theTrsf = gp_Trsf();
    const gp_XYZ& aC = theNode.myCenter;
    const bool aHasCenter = aC.SquareModulus() > 0.;

    // All five start as identity, so each part skipped below drops out of the product.
    gp_Trsf aCentre, aRotation, aScale, anUncentre, aTranslation;
    if (aHasCenter) {
        aCentre.SetTranslation (gp_Vec (aC));
        anUncentre.SetTranslation (gp_Vec (aC.Reversed()));
    }
    if (theNode.myRotationAngle != 0.) {
        aRotation.SetRotation (gp_Ax1 (gp::Origin(), gp_Dir (theNode.myRotationAxis)), theNode.myRotationAngle);
    }
    if (theNode.myScale != 1.) {
        aScale.SetScale (gp::Origin(), theNode.myScale);
    }
    if (theNode.myTranslation.SquareModulus() > 0.) {
        aTranslation.SetTranslation (gp_Vec (theNode.myTranslation));
    }
    // T x C x R x S x -C, applied right to left.
    theTrsf = aTranslation * aCentre * aRotation * aScale * anUncentre;
}

}
