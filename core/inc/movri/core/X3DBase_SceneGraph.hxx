#ifndef _X3DBase_SceneGraph_HeaderFile
#define _X3DBase_SceneGraph_HeaderFile

#include <movri/core/Base_Macro.hxx>

namespace movri {

//! Process-wide settings of the X3D-like scene graph.
//! The unit coefficient scales X3D coordinates (and Transform translations)
//! into model units when they are shown; it is 1.0 by default. It may be read
//! from any thread; set it before presentations are built (indexed face sets
//! of the visualisation library read it once when that library loads).
class MOVRICORE_EXPORT X3DBase_SceneGraph
{
public:
    //! The unit coefficient, 1.0 by default.
    static double UnitCoef();

    //! Sets the unit coefficient; a value that is not finite or not above 0
    //! throws Base_Exception.
    static void SetUnitCoef (double theCoef);
};

}

#endif
