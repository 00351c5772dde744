/*
 * Wraps a gp_Trsf2d that can be built from a rotation matrix with a translation, from a
 * translation alone or from a local frame, and then composed, inverted and compared. Input is
 * checked at construction, where a matrix that is not a rotation raises Base_Exception. Multiply()
 * and Invert() change the object in place and return it, while Multiplied() and Inverted() leave
 * it as it was and return a new one.
 */
#include <movri/core/ModelData_Transformation2d.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Axis2Placement2d.hxx>

#include <gp_Ax2d.hxx>
#include <Standard_Failure.hxx>

#include <cmath>

namespace movri {

ModelData_Transformation2d::ModelData_Transformation2d (double theA11, double theA12, double theA21, double theA22,
                                                        const ModelData_Vector2d& theTranslation)
{
    // Both columns must have length 1, be perpendicular and give determinant +1, each within 1e-9.
    // The determinant test is what rejects reflections: 1, 0, 0, -1 passes the first three tests,
    // but its determinant is -1. A NaN element fails the comparisons and is rejected too.
    const double aTol = 1e-9;
    const bool isOrtho = std::abs (theA11 * theA11 + theA21 * theA21 - 1.) <= aTol
                      && std::abs (theA12 * theA12 + theA22 * theA22 - 1.) <= aTol
                      && std::abs (theA11 * theA12 + theA21 * theA22) <= aTol
                      && std::abs (theA11 * theA22 - theA12 * theA21 - 1.) <= aTol;
    if (!isOrtho) {
        throw Base_Exception ("ModelData_Transformation2d: the matrix is not a rotation");
    }
    // The rotation angle taken from the first column keeps gp_Trsf2d's form consistent.
    myTrsf.SetRotation (gp_Pnt2d (0., 0.), std::atan2 (theA21, theA11));
    // Has to follow SetRotation(), which writes the translation part itself.
    myTrsf.SetTranslationPart (theTranslation.ToOCC());
}

ModelData_Transformation2d::ModelData_Transformation2d (const ModelData_Vector2d& theTranslation)
{
    myTrsf.SetTranslation (theTranslation.ToOCC());
}

ModelData_Transformation2d::ModelData_Transformation2d (const ModelData_Axis2Placement2d& theFrame)
{
    // SetTransformation(A) maps global coordinates into A; the inverse maps A's coordinates out.
    myTrsf.SetTransformation (gp_Ax2d (theFrame.Location().ToOCC(), theFrame.XDirection().ToOCC()));
    myTrsf.Invert();
    // gp_Ax2d carries no handedness, so a left-handed frame needs its Y axis flipped. Multiplying
    // on the right applies the flip first, in local coordinates. With origin (5, 0) and X
    // direction (0, 1), local (1, 2) becomes (1, -2), then (2, 1) after the rotation, then (7, 1).
    if (!theFrame.IsDirect()) {
        gp_Trsf2d aMirror;
        aMirror.SetMirror (gp_Ax2d (gp_Pnt2d (0., 0.), gp_Dir2d (1., 0.)));
        myTrsf.Multiply (aMirror);
    }
}

bool ModelData_Transformation2d::IsIdentity() const
{
    return *this == ModelData_Transformation2d();
}

ModelData_Transformation2d& ModelData_Transformation2d::Multiply (const ModelData_Transformation2d& theOther)
{
    // Right multiplication: the combined transformation applies theOther to a point first and this
    // one second.
    myTrsf.Multiply (theOther.myTrsf);
    return *this;
}

ModelData_Transformation2d ModelData_Transformation2d::Multiplied (const ModelData_Transformation2d& theOther) const
{
    return ModelData_Transformation2d (myTrsf.Multiplied (theOther.myTrsf));
}

ModelData_Transformation2d& ModelData_Transformation2d::Invert()
{
    try {
        myTrsf.Invert();
    } catch (const Standard_Failure&) {
        throw Base_Exception ("ModelData_Transformation2d: the transformation is singular and cannot be inverted");
    }
    return *this;
}

ModelData_Transformation2d ModelData_Transformation2d::Inverted() const
{
    ModelData_Transformation2d aCopy (*this);
    return aCopy.Invert();
}

bool ModelData_Transformation2d::operator== (const ModelData_Transformation2d& theOther) const
{
    // The comparison is exact, without tolerance, so a rotation by a computed 2*pi differs from
    // identity through its tiny sine. HVectorialPart() leaves out the scale factor, which is why
    // the scale is compared separately.
    if (myTrsf.ScaleFactor() != theOther.myTrsf.ScaleFactor()) {
        return false;
    }
    const gp_Mat2d& aM1 = myTrsf.HVectorialPart();
    const gp_Mat2d& aM2 = theOther.myTrsf.HVectorialPart();
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j) {
            if (aM1.Value (i, j) != aM2.Value (i, j)) {
                return false;
            }
        }
    }
    return myTrsf.TranslationPart().X() == theOther.myTrsf.TranslationPart().X()
        && myTrsf.TranslationPart().Y() == theOther.myTrsf.TranslationPart().Y();
}

}
