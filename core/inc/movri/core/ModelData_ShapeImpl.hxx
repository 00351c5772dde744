/*
 * Keeps its own TopoDS_Shape object, set at construction and readable only through a const
 * reference; with no setter, a changed shape needs a new implementation object.
 */
#ifndef _ModelData_ShapeImpl_HeaderFile
#define _ModelData_ShapeImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>

#include <TopoDS_Shape.hxx>

namespace movri {

//! Implementation of ModelData_Shape and its kinds: holds the OCCT shape.
class MOVRICORE_EXPORT ModelData_ShapeImpl : public Base_HandledObject
{
public:
    explicit ModelData_ShapeImpl (const TopoDS_Shape& theShape) : myShape (theShape) {}
    ~ModelData_ShapeImpl() override;

    const TopoDS_Shape& Shape() const noexcept { return myShape; }

private:
    TopoDS_Shape myShape;
};

}

#endif
