#ifndef _ModelPrs_SelectionMode_HeaderFile
#define _ModelPrs_SelectionMode_HeaderFile

namespace movri {

//! Bit flags of what can be picked in a node. ModelPrs_SM_Undefined means
//! "not set" (inherit); any other value, including combinations, is stored.
enum ModelPrs_SelectionMode : int
{
    ModelPrs_SM_None      = 0,
    ModelPrs_SM_Node      = 0x1,
    ModelPrs_SM_Solid     = 0x2,
    ModelPrs_SM_Shell     = 0x4,
    ModelPrs_SM_Face      = 0x8,
    ModelPrs_SM_Wire      = 0x10,
    ModelPrs_SM_Edge      = 0x20,
    ModelPrs_SM_Vertex    = 0x40,
    ModelPrs_SM_Undefined = 0x8000
};

}

#endif
