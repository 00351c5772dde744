#ifndef _ModelData_Box_HeaderFile
#define _ModelData_Box_HeaderFile

#include <movri/core/ModelData_Point.hxx>

class Bnd_Box;

namespace movri {

class ModelData_Transformation;

//! An axis-aligned 3D box: minimum then maximum corner.
//! The default box is empty ("unset"): minimum corner -DBL_MAX, maximum corner
//! +DBL_MAX, IsInfinite() true. Adding a point or a box to an empty box gives
//! that point or box; adding an empty box changes nothing; transforming or
//! scaling an empty box leaves it empty. Never use the centre of an empty box.
class MOVRICORE_EXPORT ModelData_Box
{
public:
    ModelData_Box() noexcept;
    //! The box spanned by two corners (sorted per coordinate).
    ModelData_Box (const ModelData_Point& theCorner1, const ModelData_Point& theCorner2) noexcept;
    //! From an OCCT box (gap included); a void OCCT box gives the empty box.
    explicit ModelData_Box (const Bnd_Box& theBox);

    const ModelData_Point& MinCorner() const noexcept { return myMin; }
    const ModelData_Point& MaxCorner() const noexcept { return myMax; }
    void SetMinCorner (const ModelData_Point& thePoint) noexcept { myMin = thePoint; }
    void SetMaxCorner (const ModelData_Point& thePoint) noexcept { myMax = thePoint; }

    double XMin() const noexcept { return myMin.X(); }
    double YMin() const noexcept { return myMin.Y(); }
    double ZMin() const noexcept { return myMin.Z(); }
    double XMax() const noexcept { return myMax.X(); }
    double YMax() const noexcept { return myMax.Y(); }
    double ZMax() const noexcept { return myMax.Z(); }

    //! Extents; 0 for an empty box.
    double XRange() const noexcept;
    double YRange() const noexcept;
    double ZRange() const noexcept;
    //! Centre; (0, 0, 0) for an empty box.
    ModelData_Point Center() const noexcept;

    //! True for the empty (default) box: some corner coordinate is at +/-DBL_MAX.
    bool IsInfinite() const noexcept;

    //! Makes the box empty.
    void Clear() noexcept;

    ModelData_Box& Add (const ModelData_Point& thePoint) noexcept;
    ModelData_Box& Add (const ModelData_Box& theBox) noexcept;

    //! Replaces the box with the box of its eight corners transformed. Empty stays empty.
    ModelData_Box& Transform (const ModelData_Transformation& theTrsf);
    ModelData_Box  Transformed (const ModelData_Transformation& theTrsf) const;

    //! Scales the extents by theFactor about the centre (|factor| is used). Empty stays empty.
    ModelData_Box& Multiply (double theFactor) noexcept;
    ModelData_Box  operator* (double theFactor) const noexcept;

    //! True when the point lies inside or on the box (false for an empty box).
    bool Contains (const ModelData_Point& thePoint) const noexcept;

    bool operator== (const ModelData_Box& theOther) const noexcept
    { return myMin == theOther.myMin && myMax == theOther.myMax; }
    bool operator!= (const ModelData_Box& theOther) const noexcept { return !(*this == theOther); }

    //! The OCCT box (void for an empty box).
    Bnd_Box ToOCC() const;

private:
    ModelData_Point myMin;
    ModelData_Point myMax;
};

}

#endif
