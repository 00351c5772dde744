#ifndef _ModelData_Box2d_HeaderFile
#define _ModelData_Box2d_HeaderFile

#include <movri/core/ModelData_Point2d.hxx>

class Bnd_Box2d;

namespace movri {

class ModelData_Transformation2d;

//! An axis-aligned 2D box; semantics as ModelData_Box: the default box is empty
//! (corners at -/+DBL_MAX, IsInfinite() true), adding to it replaces it, adding
//! an empty box changes nothing, transforming or scaling an empty box leaves it empty.
class MOVRICORE_EXPORT ModelData_Box2d
{
public:
    ModelData_Box2d() noexcept;
    ModelData_Box2d (const ModelData_Point2d& theCorner1, const ModelData_Point2d& theCorner2) noexcept;
    //! From an OCCT box (gap included); a void OCCT box gives the empty box.
    explicit ModelData_Box2d (const Bnd_Box2d& theBox);

    const ModelData_Point2d& MinCorner() const noexcept { return myMin; }
    const ModelData_Point2d& MaxCorner() const noexcept { return myMax; }
    void SetMinCorner (const ModelData_Point2d& thePoint) noexcept { myMin = thePoint; }
    void SetMaxCorner (const ModelData_Point2d& thePoint) noexcept { myMax = thePoint; }

    double XMin() const noexcept { return myMin.X(); }
    double YMin() const noexcept { return myMin.Y(); }
    double XMax() const noexcept { return myMax.X(); }
    double YMax() const noexcept { return myMax.Y(); }

    double XRange() const noexcept;
    double YRange() const noexcept;
    ModelData_Point2d Center() const noexcept;

    bool IsInfinite() const noexcept;
    void Clear() noexcept;

    ModelData_Box2d& Add (const ModelData_Point2d& thePoint) noexcept;
    ModelData_Box2d& Add (const ModelData_Box2d& theBox) noexcept;

    ModelData_Box2d& Transform (const ModelData_Transformation2d& theTrsf);
    ModelData_Box2d  Transformed (const ModelData_Transformation2d& theTrsf) const;

    //! Scales the extents by theFactor about the centre (|factor| is used). Empty stays empty.
    ModelData_Box2d& Multiply (double theFactor) noexcept;
    ModelData_Box2d  operator* (double theFactor) const noexcept;

    bool Contains (const ModelData_Point2d& thePoint) const noexcept;

    bool operator== (const ModelData_Box2d& theOther) const noexcept
    { return myMin == theOther.myMin && myMax == theOther.myMax; }
    bool operator!= (const ModelData_Box2d& theOther) const noexcept { return !(*this == theOther); }

    Bnd_Box2d ToOCC() const;

private:
    ModelData_Point2d myMin;
    ModelData_Point2d myMax;
};

}

#endif
