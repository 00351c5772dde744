#ifndef _ModelData_RepresentationMask_HeaderFile
#define _ModelData_RepresentationMask_HeaderFile

namespace movri {

//! Bit mask of the representation slots of a part: the B-rep representation
//! and up to three polygonal levels of detail. Masks combine with `|`.
enum ModelData_RepresentationMask : int
{
    ModelData_RM_None      = 0x00,
    ModelData_RM_BRep      = 0x01,
    ModelData_RM_FineLOD   = 0x10,
    ModelData_RM_MediumLOD = 0x20,
    ModelData_RM_CoarseLOD = 0x40,
    ModelData_RM_Poly      = 0x70, //!< any polygonal level
    ModelData_RM_Any       = 0x71  //!< B-rep or any polygonal level
};

inline ModelData_RepresentationMask operator| (ModelData_RepresentationMask theA, ModelData_RepresentationMask theB)
{
    return static_cast<ModelData_RepresentationMask> (static_cast<int> (theA) | static_cast<int> (theB));
}

}

#endif
