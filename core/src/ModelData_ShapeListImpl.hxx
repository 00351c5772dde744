/*
 * Holds the vector behind ModelData_ShapeList, either empty or copied from the caller's shapes.
 * The member is public because the list reads and appends to it directly.
 */
#ifndef _ModelData_ShapeListImpl_HeaderFile
#define _ModelData_ShapeListImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_Shape.hxx>

#include <vector>

namespace movri {

//! Implementation of ModelData_ShapeList.
class ModelData_ShapeListImpl : public Base_HandledObject
{
public:
    ModelData_ShapeListImpl() = default;
    explicit ModelData_ShapeListImpl (const std::vector<ModelData_Shape>& theShapes) : myShapes (theShapes) {}

    std::vector<ModelData_Shape> myShapes;
};

}

#endif
