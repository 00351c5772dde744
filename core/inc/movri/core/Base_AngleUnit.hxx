#ifndef _Base_AngleUnit_HeaderFile
#define _Base_AngleUnit_HeaderFile

namespace movri {

//! Units in which angles are shown; internal angles are radians.
enum Base_AngleUnit : int
{
    Base_AU_Degrees = 0,
    Base_AU_Radians
};

}

#endif
