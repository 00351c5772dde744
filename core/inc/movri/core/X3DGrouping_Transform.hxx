#ifndef _X3DGrouping_Transform_HeaderFile
#define _X3DGrouping_Transform_HeaderFile

#include <movri/core/X3DGrouping_X3DGroupingNode.hxx>

#include <gp_Trsf.hxx>
#include <gp_XYZ.hxx>

namespace movri {

//! Grouping node that places its children: the X3D transformation
//! T x C x R x S x -C (translation, centre, rotation about an axis, scale).
//! Only uniform scaling is kept (OCCT transformations are similarities).
//! Translation and centre are in X3D units (see X3DBase_SceneGraph::UnitCoef).
//! Defaults: no translation, centre at the origin, rotation angle 0 about Z,
//! scale 1.
class MOVRICORE_EXPORT X3DGrouping_Transform : public X3DGrouping_X3DGroupingNode
{
    DEFINE_STANDARD_RTTIEXT (X3DGrouping_Transform, X3DGrouping_X3DGroupingNode)
public:
    X3DGrouping_Transform();
    ~X3DGrouping_Transform() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    const gp_XYZ& Translation() const { return myTranslation; }
    void SetTranslation (const gp_XYZ& theTranslation) { myTranslation = theTranslation; }

    const gp_XYZ& Center() const { return myCenter; }
    void SetCenter (const gp_XYZ& theCenter) { myCenter = theCenter; }

    //! Rotation axis (need not be normalised) and angle in radians.
    const gp_XYZ& RotationAxis() const { return myRotationAxis; }
    double RotationAngle() const { return myRotationAngle; }
    //! Throws Base_Exception for a zero axis.
    void SetRotation (const gp_XYZ& theAxis, double theAngle);

    double Scale() const { return myScale; }
    //! Throws Base_Exception for a scale that is not finite or not above 0.
    void SetScale (double theScale);

    //! Fills theTrsf (reset first) with the node's transformation, translation
    //! in X3D units.
    static void Convert (const X3DGrouping_Transform& theNode, gp_Trsf& theTrsf);

private:
    gp_XYZ myTranslation;
    gp_XYZ myCenter;
    gp_XYZ myRotationAxis;
    double myRotationAngle;
    double myScale;
};

}

#endif
