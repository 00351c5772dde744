#ifndef _ModelAlgo_BRepMesherParameters_HeaderFile
#define _ModelAlgo_BRepMesherParameters_HeaderFile

#include <movri/core/Base_Macro.hxx>

namespace movri {

//! Parameters of ModelAlgo_BRepMesher: the mesh granularity and whether
//! surface normals are computed into the mesh. Default: (Medium, true).
//! Granularities other than Custom derive the chordal deflection from the
//! size of each body (a fraction of its box diagonal) and set an angular
//! deflection; Custom uses the given values (model units, radians).
class MOVRICORE_EXPORT ModelAlgo_BRepMesherParameters
{
public:
    enum Granularity
    {
        VeryCoarse = 0,
        Coarse     = 1,
        Medium     = 2,
        Fine       = 3,
        VeryFine   = 4,
        Custom     = 5
    };

    ModelAlgo_BRepMesherParameters (Granularity theGranularity = Medium, bool theComputeNormals = true) noexcept
        : myGranularity (theGranularity), myComputeNormals (theComputeNormals),
          myChordalDeflection (0.1), myAngularDeflection (0.5) {}

    Granularity GetGranularity() const noexcept { return myGranularity; }
    //! Values outside the enumeration are taken as Medium.
    void SetGranularity (Granularity theGranularity) noexcept;

    bool ComputeNormals() const noexcept { return myComputeNormals; }
    void SetComputeNormals (bool theValue) noexcept { myComputeNormals = theValue; }

    //! Used with Custom granularity. Throws Base_Exception for a value that is not positive and finite.
    double ChordalDeflection() const noexcept { return myChordalDeflection; }
    void   SetChordalDeflection (double theValue);
    double AngularDeflection() const noexcept { return myAngularDeflection; }
    void   SetAngularDeflection (double theValue);

    bool operator== (const ModelAlgo_BRepMesherParameters& theOther) const noexcept
    {
        return myGranularity == theOther.myGranularity && myComputeNormals == theOther.myComputeNormals
            && myChordalDeflection == theOther.myChordalDeflection
            && myAngularDeflection == theOther.myAngularDeflection;
    }
    bool operator!= (const ModelAlgo_BRepMesherParameters& theOther) const noexcept { return !(*this == theOther); }

private:
    Granularity myGranularity;
    bool        myComputeNormals;
    double      myChordalDeflection;
    double      myAngularDeflection;
};

}

#endif
