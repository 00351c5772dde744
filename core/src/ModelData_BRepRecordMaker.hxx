#ifndef _ModelData_BRepRecordMaker_HeaderFile
#define _ModelData_BRepRecordMaker_HeaderFile

namespace movri {

//! Makes a geometry record of a B-rep text as OCCT's record readers
//! (GeomTools_Curve2dSet::ReadCurve2d, GeomTools_CurveSet::ReadCurve,
//! GeomTools_SurfaceSet::ReadSurface) make it: it reads the record's numbers
//! as their stream reads them and builds the curve or surface with the same
//! constructors in the same order, and so meets the same checks. It converts
//! the numbers itself: OCCT's converter keeps state of its own and is safe on
//! one thread at a time, while records are made on any thread.
class ModelData_BRepRecordMaker
{
public:
    //! Whether OCCT's reader makes the curve (theDimension 2 or 3) or surface
    //! (theDimension 0) whose text runs from theBegin to theEnd.
    static bool CanMake (int theDimension, const char* theBegin, const char* theEnd);

    //! A number as OCCT's converter reads the token from theBegin to theEnd:
    //! the longest start of it that reads as a number (0 if none), beyond the
    //! largest double infinite, below the smallest zero.
    static double Number (const char* theBegin, const char* theEnd);
};

}

#endif
