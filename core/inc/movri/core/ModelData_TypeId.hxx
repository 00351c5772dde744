#ifndef _ModelData_TypeId_HeaderFile
#define _ModelData_TypeId_HeaderFile

#include <cstdint>

namespace movri {

//! Run-time kind of a scene-graph element, BIM object or drawing element.
//! Each kind has one id, taken from `<Class>::GetTypeId()`; a null handle has id 0.
typedef std::uintptr_t ModelData_TypeId;

}

#endif
