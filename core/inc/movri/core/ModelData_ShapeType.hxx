#ifndef _ModelData_ShapeType_HeaderFile
#define _ModelData_ShapeType_HeaderFile

namespace movri {

//! Kind of a B-rep shape; the values follow OCCT's TopAbs_ShapeEnum plus one for a null shape.
enum ModelData_ShapeType : int
{
    ModelData_ST_Compound  = 0,
    ModelData_ST_CompSolid = 1,
    ModelData_ST_Solid     = 2,
    ModelData_ST_Shell     = 3,
    ModelData_ST_Face      = 4,
    ModelData_ST_Wire      = 5,
    ModelData_ST_Edge      = 6,
    ModelData_ST_Vertex    = 7,
    ModelData_ST_Shape     = 8,
    ModelData_ST_Undefined = 9
};

//! Orientation of a shape; values as TopAbs_Orientation.
enum ModelData_ShapeOrientation : int
{
    ModelData_SO_Forward  = 0,
    ModelData_SO_Reversed = 1,
    ModelData_SO_Internal = 2,
    ModelData_SO_External = 3
};

}

#endif
