#ifndef _ModelData_BRepPCurveCheck_HeaderFile
#define _ModelData_BRepPCurveCheck_HeaderFile

#include <TopTools_IndexedMapOfShape.hxx>

#include <string>

class TopoDS_Shape;

namespace movri {

//! Checks that each curve on a face's surface (pcurve) of a shape keeps to the
//! part of the surface's parameter space the face can reach. A pcurve whose
//! control polygon strays many orders of magnitude beyond (one pole of a
//! B-spline written as 1e30, say) describes no edge of the face, and OCCT's
//! mesher spends minutes covering the parameter range it spans.
class ModelData_BRepPCurveCheck
{
public:
    //! What is wrong with the pcurves of theFaces, the faces of theShape, or an empty text.
    static std::string Problem (const TopoDS_Shape& theShape, const TopTools_IndexedMapOfShape& theFaces);
};

}

#endif
