/*
 * Implements an indexed list of shapes whose storage may be absent. Reads go through Shapes, which
 * presents a null list as an empty one, and Append creates the storage on first use.
 */
#include <movri/core/ModelData_ShapeList.hxx>

#include "ModelData_ShapeListImpl.hxx"

#include <movri/core/Base_Exception.hxx>

#include <BRep_Builder.hxx>

#include <string>

namespace movri {

ModelData_ShapeList::ModelData_ShapeList (const std::vector<ModelData_Shape>& theShapes)
    : Base_PublicObject (new ModelData_ShapeListImpl (theShapes))
{}

std::size_t ModelData_ShapeList::Size() const noexcept
{
    return Shapes().size();
}

// The reference points into the vector, so a later Append may invalidate it.
const ModelData_Shape& ModelData_ShapeList::Access (std::size_t theIndex) const
{
    const std::vector<ModelData_Shape>& aShapes = Shapes();
    if (theIndex >= aShapes.size()) {
        throw Base_Exception ("ModelData_ShapeList: index " + std::to_string (theIndex) + " is out of range (size "
                              + std::to_string (aShapes.size()) + ")");
    }
    return aShapes[theIndex];
}

void ModelData_ShapeList::Append (const ModelData_Shape& theShape)
{
    if (IsNull()) {
        SetImpl (new ModelData_ShapeListImpl());
    }
    Impl<ModelData_ShapeListImpl>()->myShapes.push_back (theShape);
}

TopoDS_Compound ModelData_ShapeList::ToOCC() const
{
    TopoDS_Compound aCompound;
    // A null list gives a null compound, whereas a list that exists but is empty gives a valid
    // compound without children.
    if (IsNull()) {
        return aCompound;
    }
    BRep_Builder aBuilder;
    aBuilder.MakeCompound (aCompound);
    for (const ModelData_Shape& aShape : Shapes()) {
        // Null entries are left out, so the compound can have fewer children than Size reports.
        if (!aShape.IsNull()) {
            aBuilder.Add (aCompound, aShape.ToOCC());
        }
    }
    return aCompound;
}

const std::vector<ModelData_Shape>& ModelData_ShapeList::Shapes() const noexcept
{
    static const std::vector<ModelData_Shape> anEmpty;
    const ModelData_ShapeListImpl* anImpl = Impl<ModelData_ShapeListImpl>();
    return anImpl ? anImpl->myShapes : anEmpty;
}

}
