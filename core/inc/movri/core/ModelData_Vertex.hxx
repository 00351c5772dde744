#ifndef _ModelData_Vertex_HeaderFile
#define _ModelData_Vertex_HeaderFile

#include <movri/core/ModelData_Shape.hxx>
#include <movri/core/ModelData_Point.hxx>

#include <TopoDS_Vertex.hxx>

namespace movri {

//! A vertex shape. Null by default.
class MOVRICORE_EXPORT ModelData_Vertex : public ModelData_Shape
{
public:
    ModelData_Vertex() = default;
    explicit ModelData_Vertex (const TopoDS_Vertex& theShape);

    //! The shape as a vertex (a reference to theShape: keep it alive); throws Base_Exception
    //! when it is null or of another type.
    static const ModelData_Vertex& Cast (const ModelData_Shape& theShape);

    //! The OCCT vertex; a null TopoDS_Vertex for a null handle.
    const TopoDS_Vertex& ToOCC() const noexcept;
    //! The position of the vertex.
    ModelData_Point Point() const;
};

}

#endif
