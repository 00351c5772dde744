#ifndef _Base_LengthUnit_HeaderFile
#define _Base_LengthUnit_HeaderFile

namespace movri {

//! Units in which lengths are shown; internal lengths are millimetres.
enum Base_LengthUnit : int
{
    Base_LU_Millimeters = 0,
    Base_LU_Centimeters,
    Base_LU_Meters,
    Base_LU_Kilometers,
    Base_LU_Inches,
    Base_LU_Feet,
    Base_LU_Yards,
    Base_LU_Miles
};

}

#endif
