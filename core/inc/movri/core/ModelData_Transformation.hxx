#ifndef _ModelData_Transformation_HeaderFile
#define _ModelData_Transformation_HeaderFile

#include <movri/core/ModelData_Vector.hxx>

#include <gp_Mat.hxx>
#include <gp_Trsf.hxx>

namespace movri {

class ModelData_Axis1Placement;
class ModelData_Axis3Placement;

//! A 3D transformation (rotation, uniform scale, translation) over gp_Trsf.
//! Identity by default. Composition: A.Multiply(B) makes A = A x B (B applied
//! first), so identity.Multiply(outermost)...Multiply(innermost) is the world
//! placement of something placed by the innermost transformation.
class MOVRICORE_EXPORT ModelData_Transformation
{
public:
    ModelData_Transformation() = default;
    //! Throws Base_Exception when a part of theTrsf is not finite or beyond
    //! Precision::Infinite(), or when it is singular (see CheckUsable).
    explicit ModelData_Transformation (const gp_Trsf& theTrsf);
    //! Translation only; throws Base_Exception for a translation that is not finite.
    explicit ModelData_Transformation (const ModelData_Vector& theTranslation);
    //! Rotation about an axis, angle in radians; throws Base_Exception for an angle that is not finite.
    ModelData_Transformation (const ModelData_Axis1Placement& theAxis, double theAngle);
    //! The displacement that carries the frame theFrom onto theTo (gp_Trsf::SetDisplacement): a point
    //! with coordinates c in theFrom goes to the point with coordinates c in theTo. Made from a
    //! default placement and a plane's placement it places content laid out in XOY onto the plane.
    ModelData_Transformation (const ModelData_Axis3Placement& theFrom, const ModelData_Axis3Placement& theTo);
    //! From a rotation matrix (row-major 3 x 3, orthonormal), a translation and a scale factor.
    //! Throws Base_Exception when the matrix is not a rotation or the scale is 0.
    ModelData_Transformation (const double theRotation[9], const ModelData_Vector& theTranslation, double theScale = 1.);

    bool IsIdentity() const;

    //! Throws Base_Exception, the message starting with theCall, unless every
    //! part (matrix values, translation, scale) is finite and within
    //! Precision::Infinite() and the matrix is far from singular (its scale
    //! within 1 / Precision::Infinite()). Such a transformation would make
    //! placements, boxes and cameras computed from it not finite.
    void CheckUsable (const char* theCall) const;

    //! this = this x theOther (theOther applied first). Returns *this.
    ModelData_Transformation& Multiply (const ModelData_Transformation& theOther);
    //! this = theOther x this. Returns *this.
    ModelData_Transformation& PreMultiply (const ModelData_Transformation& theOther);
    ModelData_Transformation  Multiplied (const ModelData_Transformation& theOther) const;
    ModelData_Transformation  operator* (const ModelData_Transformation& theOther) const { return Multiplied (theOther); }

    //! Inverts in place; throws Base_Exception for a singular transformation.
    ModelData_Transformation& Invert();
    ModelData_Transformation  Inverted() const;

    double ScaleFactor() const noexcept { return myTrsf.ScaleFactor(); }
    //! Throws Base_Exception for a (near) zero factor.
    void   SetScaleFactor (double theScale);

    //! The rotation part (without scale), as gp_Trsf::HVectorialPart.
    gp_Mat RotationPart() const { return myTrsf.HVectorialPart(); }
    //! Replaces the rotation part; throws Base_Exception when the matrix is not a rotation.
    void   SetRotationPart (const gp_Mat& theMatrix);
    ModelData_Vector TranslationPart() const noexcept { return ModelData_Vector (myTrsf.TranslationPart()); }
    //! Throws Base_Exception for a translation that is not finite.
    void   SetTranslationPart (const ModelData_Vector& theTranslation);

    //! Exact equality of scale, rotation and translation (as OCCT stores them).
    bool operator== (const ModelData_Transformation& theOther) const;
    bool operator!= (const ModelData_Transformation& theOther) const { return !(*this == theOther); }

    const gp_Trsf& ToOCC() const noexcept { return myTrsf; }
    gp_Trsf&       ChangeOCC() noexcept { return myTrsf; }

private:
    gp_Trsf myTrsf;
};

//! Hash agreeing with ModelData_Transformation::operator==.
struct MOVRICORE_EXPORT ModelData_TransformationHash
{
    std::size_t operator() (const ModelData_Transformation& theTrsf) const noexcept;
};

}

#endif
