#ifndef _ModelData_BodyType_HeaderFile
#define _ModelData_BodyType_HeaderFile

namespace movri {

//! Kind of a body by its content.
enum ModelData_BodyType : int
{
    ModelData_BT_Undefined = 0, //!< null or empty
    ModelData_BT_Acorn     = 1, //!< vertices only
    ModelData_BT_Wireframe = 2, //!< edges and wires without faces
    ModelData_BT_Sheet     = 3, //!< faces or shells without solids
    ModelData_BT_Solid     = 4, //!< solids only
    ModelData_BT_General   = 5  //!< a mix of the kinds above
};

}

#endif
