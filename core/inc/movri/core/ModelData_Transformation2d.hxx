#ifndef _ModelData_Transformation2d_HeaderFile
#define _ModelData_Transformation2d_HeaderFile

#include <movri/core/ModelData_Vector2d.hxx>

#include <gp_Trsf2d.hxx>

namespace movri {

class ModelData_Axis2Placement2d;

//! A 2D transformation over gp_Trsf2d. Identity by default. Multiply composes
//! as ModelData_Transformation does (this = this x other).
class MOVRICORE_EXPORT ModelData_Transformation2d
{
public:
    ModelData_Transformation2d() = default;
    ModelData_Transformation2d (const gp_Trsf2d& theTrsf) : myTrsf (theTrsf) {}
    //! Rotation part (a11, a12, a21, a22; row-major, orthonormal) and translation part.
    //! Throws Base_Exception when the matrix is not a rotation.
    ModelData_Transformation2d (double theA11, double theA12, double theA21, double theA22,
                                const ModelData_Vector2d& theTranslation);
    explicit ModelData_Transformation2d (const ModelData_Vector2d& theTranslation);
    //! The transformation from coordinates in theFrame to the global frame.
    explicit ModelData_Transformation2d (const ModelData_Axis2Placement2d& theFrame);

    bool IsIdentity() const;

    ModelData_Transformation2d& Multiply (const ModelData_Transformation2d& theOther);
    ModelData_Transformation2d  Multiplied (const ModelData_Transformation2d& theOther) const;
    ModelData_Transformation2d& Invert();
    ModelData_Transformation2d  Inverted() const;

    double ScaleFactor() const noexcept { return myTrsf.ScaleFactor(); }
    ModelData_Vector2d TranslationPart() const noexcept { return ModelData_Vector2d (myTrsf.TranslationPart()); }

    bool operator== (const ModelData_Transformation2d& theOther) const;
    bool operator!= (const ModelData_Transformation2d& theOther) const { return !(*this == theOther); }

    const gp_Trsf2d& ToOCC() const noexcept { return myTrsf; }

private:
    gp_Trsf2d myTrsf;
};

}

#endif
