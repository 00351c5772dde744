#ifndef _Algo_Shape_HeaderFile
#define _Algo_Shape_HeaderFile

#include <movri/core/ModelData_Shape.hxx>

namespace movri {

//! Queries on B-rep shapes.
class MOVRICORE_EXPORT Algo_Shape
{
public:
    //! What ContainsTriangulation checks (bit flags).
    enum TriangulationCheck
    {
        Faces = 1, //!< every face has a triangulation
        Edges = 2  //!< every edge has a polygon (3D, or on a triangulation of a face it bounds)
    };

    //! True when the shape holds the mesh data that theMode asks for (3: faces
    //! and edges). A null shape gives false; a shape without faces or edges true.
    static bool ContainsTriangulation (const ModelData_Shape& theShape, int theMode);
    static bool ContainsTriangulation (const TopoDS_Shape& theShape, int theMode);
};

}

#endif
