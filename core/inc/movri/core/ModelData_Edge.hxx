#ifndef _ModelData_Edge_HeaderFile
#define _ModelData_Edge_HeaderFile

#include <movri/core/ModelData_Shape.hxx>
#include <movri/core/ModelData_Curve.hxx>

#include <TopoDS_Edge.hxx>

namespace movri {

//! An edge shape. Null by default.
class MOVRICORE_EXPORT ModelData_Edge : public ModelData_Shape
{
public:
    ModelData_Edge() = default;
    explicit ModelData_Edge (const TopoDS_Edge& theShape);

    //! The shape as an edge (a reference to theShape: keep it alive); throws Base_Exception
    //! when it is null or of another type.
    static const ModelData_Edge& Cast (const ModelData_Shape& theShape);

    //! The OCCT edge; a null TopoDS_Edge for a null handle.
    const TopoDS_Edge& ToOCC() const noexcept;
    //! The 3D curve of the edge and its parameter range; a null curve (and the
    //! given range untouched) when the edge has none.
    ModelData_Curve Curve (double& theFirst, double& theLast) const;
};

}

#endif
