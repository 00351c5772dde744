#ifndef _FixShape_HeaderFile
#define _FixShape_HeaderFile

#include <movri/core/ModelData_Shape.hxx>

namespace movri {
namespace internal {

//! The shape repaired by OCCT's shape healing (wire order, gaps, orientation
//! of wires on faces) with theTolerance as precision. A null shape stays
//! null; a shape the healing leaves alone is returned as it is.
MOVRICORE_EXPORT ModelData_Shape FixShape (const ModelData_Shape& theShape, double theTolerance);

}
}

#endif
