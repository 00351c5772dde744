#ifndef _ModelData_ShapeFactory_HeaderFile
#define _ModelData_ShapeFactory_HeaderFile

#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_Shape.hxx>

namespace movri {

//! Makes core shapes from OCCT shapes and splits shapes into bodies.
class MOVRICORE_EXPORT ModelData_ShapeFactory
{
public:
    //! Wraps an OCCT shape (null for a null shape).
    static ModelData_Shape Create (const TopoDS_Shape& theShape);

    //! The bodies of a shape: each direct child of a compound (recursively for
    //! nested compounds) becomes a body; any other shape is one body. A null or
    //! empty shape gives an empty (non-null) list.
    static ModelData_BodyList CreateBodyList (const ModelData_Shape& theShape);
    //! The same list of bodies, split again: a body that is a compound gives its children.
    static ModelData_BodyList CreateBodyList (const ModelData_BodyList& theBodies);
};

}

#endif
