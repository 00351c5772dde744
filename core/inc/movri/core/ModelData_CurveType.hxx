/*
 * Gives 2D and 3D curves one set of kind codes counted up from 0, so inserting an entry renumbers
 * those after it.
 */
#ifndef _ModelData_CurveType_HeaderFile
#define _ModelData_CurveType_HeaderFile

namespace movri {

//! Kind of a 3D or 2D curve.
enum ModelData_CurveType : int
{
    ModelData_CT_Undefined = 0,
    ModelData_CT_Line,
    ModelData_CT_Circle,
    ModelData_CT_Ellipse,
    ModelData_CT_Hyperbola,
    ModelData_CT_Parabola,
    ModelData_CT_Bezier,
    ModelData_CT_BSpline,
    ModelData_CT_Offset,
    ModelData_CT_Trimmed,
    ModelData_CT_Other
};

}

#endif
