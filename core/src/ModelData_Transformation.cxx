/*
 * Wraps gp_Trsf, a scale, rotation and translation, and checks input before it is stored. A
 * ready-made gp_Trsf is checked as a whole by CheckUsable, while separate parts are checked by
 * their own setters. Failures are reported as Base_Exception. Equality is exact and the hash reads
 * the same three parts, so transformations can serve as keys in hashed containers.
 */
#include <movri/core/ModelData_Transformation.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Axis1Placement.hxx>
#include <movri/core/ModelData_Axis3Placement.hxx>

#include <Precision.hxx>
#include <Standard_Failure.hxx>

#include <cmath>
#include <functional>
#include <locale>
#include <sstream>
#include <string>

namespace movri {

namespace {

//! True when the matrix is orthonormal with determinant 1.
bool IsRotation (const gp_Mat& theMat)
{
    const double aTol = 1e-9;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            double aDot = 0.;
            for (int k = 1; k <= 3; ++k) {
                // Dot product of columns i and j, which must be 1 for a column with itself and 0
                // otherwise.
                aDot += theMat.Value (k, i) * theMat.Value (k, j);
            }
            if (std::abs (aDot - (i == j ? 1. : 0.)) > aTol) {
                return false;
            }
        }
    }
    // Excludes mirrors: diag(1, 1, -1) passes the column test but has determinant -1. It also
    // stops NaN entries, which slip through the comparison above but make the determinant NaN.
    return std::abs (theMat.Determinant() - 1.) <= aTol;
}

//! Refuses a translation that is not finite: it would poison every placement
//! and box computed from the transformation.
void CheckTranslation (const ModelData_Vector& theTranslation)
{
    if (!std::isfinite (theTranslation.X()) || !std::isfinite (theTranslation.Y()) || !std::isfinite (theTranslation.Z())) {
        throw Base_Exception ("ModelData_Transformation: the translation must be finite");
    }
}

void Combine (std::size_t& theSeed, double theValue)
{
    // Adding 0. turns -0. into 0., so the two zeros, which compare equal, also hash alike. The
    // shifts make the result depend on the order of the calls.
    theSeed ^= std::hash<double>() (theValue + 0.) + 0x9e3779b97f4a7c15ULL + (theSeed << 6) + (theSeed >> 2);
}

}

ModelData_Transformation::ModelData_Transformation (const gp_Trsf& theTrsf)
    : myTrsf (theTrsf)
{
    CheckUsable ("ModelData_Transformation");
}

// Throws unless all numbers are finite, none exceeds Precision::Infinite() in size, and the matrix
// can be inverted. theCall only prefixes the message.
void ModelData_Transformation::CheckUsable (const char* theCall) const
{
    const double aLimit = Precision::Infinite();
    bool isFinite = std::isfinite (myTrsf.ScaleFactor());
    bool isBounded = true;
    for (int aRow = 1; aRow <= 3; ++aRow) {
        // Columns 1 to 3 hold the rotation already multiplied by the scale; column 4 is the
        // translation.
        for (int aColumn = 1; aColumn <= 4; ++aColumn) {
            const double aValue = myTrsf.Value (aRow, aColumn);
            isFinite  = isFinite && std::isfinite (aValue);
            isBounded = isBounded && std::abs (aValue) <= aLimit;
        }
    }
    // Tested before the bound because an infinite or NaN entry clears both flags, and this message
    // is the more exact one.
    if (!isFinite) {
        throw Base_Exception (std::string (theCall) + ": a part of the transformation is not a finite number");
    }
    if (!isBounded || std::abs (myTrsf.ScaleFactor()) > aLimit) {
        std::ostringstream aMessage;
        // The classic locale keeps the number in the message independent of the global locale.
        aMessage.imbue (std::locale::classic());
        aMessage << theCall << ": a part of the transformation is larger than " << aLimit;
        throw Base_Exception (aMessage.str());
    }
    const gp_Mat aMatrix = myTrsf.VectorialPart();
    // The determinant grows with the cube of the scale, hence the cubed bound. With a limit of
    // 2e100 the smallest scale is 5e-101 and the smallest determinant 1.25e-301, which a double
    // can still hold. The negated comparisons also refuse NaN.
    if (!(std::abs (myTrsf.ScaleFactor()) >= 1. / aLimit) || !(std::abs (aMatrix.Determinant()) >= std::pow (1. / aLimit, 3))) {
        throw Base_Exception (std::string (theCall) + ": the transformation is singular");
    }
}

ModelData_Transformation::ModelData_Transformation (const ModelData_Vector& theTranslation)
{
    CheckTranslation (theTranslation);
    myTrsf.SetTranslation (theTranslation.ToOCC());
}

ModelData_Transformation::ModelData_Transformation (const ModelData_Axis1Placement& theAxis, double theAngle)
{
    if (!std::isfinite (theAngle)) {
        throw Base_Exception ("ModelData_Transformation: the rotation angle must be finite");
    }
    const ModelData_Point& aLocation = theAxis.Location();
    if (!std::isfinite (aLocation.X()) || !std::isfinite (aLocation.Y()) || !std::isfinite (aLocation.Z())) {
        throw Base_Exception ("ModelData_Transformation: the rotation axis must pass through a finite point");
    }
    // The angle is in radians, as gp_Trsf expects.
    myTrsf.SetRotation (theAxis.ToOCC(), theAngle);
}

ModelData_Transformation::ModelData_Transformation (const ModelData_Axis3Placement& theFrom,
                                                    const ModelData_Axis3Placement& theTo)
{
    // The result moves the coordinate system theFrom onto theTo.
    myTrsf.SetDisplacement (theFrom.ToOCC(), theTo.ToOCC());
}

ModelData_Transformation::ModelData_Transformation (const double theRotation[9],
                                                    const ModelData_Vector& theTranslation,
                                                    double theScale)
{
    if (theRotation == nullptr) {
        throw Base_Exception ("ModelData_Transformation: the rotation matrix is null");
    }
    // The nine values are read row by row.
    const gp_Mat aMat (theRotation[0], theRotation[1], theRotation[2],
                       theRotation[3], theRotation[4], theRotation[5],
                       theRotation[6], theRotation[7], theRotation[8]);
    SetRotationPart (aMat);
    SetTranslationPart (theTranslation);
    // The scale does not touch the translation. With an identity rotation, scale 2 and translation
    // (1, 0, 0), the point (1, 0, 0) maps to (3, 0, 0).
    SetScaleFactor (theScale);
}

bool ModelData_Transformation::IsIdentity() const
{
    if (myTrsf.Form() == gp_Identity) {
        return true;
    }
    // The form records how the transformation was built, so one with identity values may carry
    // another form. The values are then compared exactly, without a tolerance.
    return *this == ModelData_Transformation();
}

ModelData_Transformation& ModelData_Transformation::Multiply (const ModelData_Transformation& theOther)
{
    // Composes as this * theOther, so theOther acts on a point first; PreMultiply gives the
    // reverse order.
    myTrsf.Multiply (theOther.myTrsf);
    return *this;
}

ModelData_Transformation& ModelData_Transformation::PreMultiply (const ModelData_Transformation& theOther)
{
    myTrsf.PreMultiply (theOther.myTrsf);
    return *this;
}

ModelData_Transformation ModelData_Transformation::Multiplied (const ModelData_Transformation& theOther) const
{
    ModelData_Transformation aProduct (*this);
    // Multiply returns a reference to the local, which is copied into the return value before the
    // local goes away.
    return aProduct.Multiply (theOther);
}

ModelData_Transformation& ModelData_Transformation::Invert()
{
    try {
        myTrsf.Invert();
    } catch (const Standard_Failure&) {
        // Translates the Open CASCADE failure so that callers handle one exception type.
        throw Base_Exception ("ModelData_Transformation: the transformation is singular and cannot be inverted");
    }
    return *this;
}

ModelData_Transformation ModelData_Transformation::Inverted() const
{
    ModelData_Transformation aCopy (*this);
    return aCopy.Invert();
}

void ModelData_Transformation::SetScaleFactor (double theScale)
{
    // Negative factors are accepted; -1 mirrors through a point.
    if (!std::isfinite (theScale) || std::abs (theScale) <= gp::Resolution()) {
        throw Base_Exception ("ModelData_Transformation: the scale factor must be finite and not zero");
    }
    myTrsf.SetScaleFactor (theScale);
}

void ModelData_Transformation::SetRotationPart (const gp_Mat& theMatrix)
{
    if (!IsRotation (theMatrix)) {
        throw Base_Exception ("ModelData_Transformation: the matrix is not a rotation");
    }
    // Scale and translation are saved because SetValues below rewrites the whole transformation.
    const double aScale = myTrsf.ScaleFactor();
    const gp_XYZ aTranslation = myTrsf.TranslationPart();
    gp_Trsf aTrsf;
    aTrsf.SetValues (theMatrix.Value (1, 1), theMatrix.Value (1, 2), theMatrix.Value (1, 3), aTranslation.X(),
                     theMatrix.Value (2, 1), theMatrix.Value (2, 2), theMatrix.Value (2, 3), aTranslation.Y(),
                     theMatrix.Value (3, 1), theMatrix.Value (3, 2), theMatrix.Value (3, 3), aTranslation.Z());
    // SetValues derives the scale from the matrix, which is 1 for a rotation, so a previous scale
    // of 3 has to be put back here.
    if (aScale != 1.) {
        aTrsf.SetScaleFactor (aScale);
    }
    // Assigned last, so an exception on the way leaves the object unchanged.
    myTrsf = aTrsf;
}

void ModelData_Transformation::SetTranslationPart (const ModelData_Vector& theTranslation)
{
    CheckTranslation (theTranslation);
    myTrsf.SetTranslationPart (theTranslation.ToOCC());
}

bool ModelData_Transformation::operator== (const ModelData_Transformation& theOther) const
{
    if (myTrsf.ScaleFactor() != theOther.myTrsf.ScaleFactor()) {
        return false;
    }
    // HVectorialPart excludes the scale, which was compared above.
    const gp_Mat& aM1 = myTrsf.HVectorialPart();
    const gp_Mat& aM2 = theOther.myTrsf.HVectorialPart();
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            if (aM1.Value (i, j) != aM2.Value (i, j)) {
                return false;
            }
        }
    }
    // A tolerance of 0 means exact equality. A looser test would let equal transformations have
    // different hashes.
    return myTrsf.TranslationPart().IsEqual (theOther.myTrsf.TranslationPart(), 0.) == Standard_True;
}

// Must cover no more than operator== compares, or equal transformations could land in different
// buckets.
std::size_t ModelData_TransformationHash::operator() (const ModelData_Transformation& theTrsf) const noexcept
{
    const gp_Trsf& aTrsf = theTrsf.ToOCC();
    std::size_t aSeed = 0;
    Combine (aSeed, aTrsf.ScaleFactor());
    const gp_Mat& aMat = aTrsf.HVectorialPart();
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            Combine (aSeed, aMat.Value (i, j));
        }
    }
    Combine (aSeed, aTrsf.TranslationPart().X());
    Combine (aSeed, aTrsf.TranslationPart().Y());
    Combine (aSeed, aTrsf.TranslationPart().Z());
    return aSeed;
}

}
