/*
 * Wraps a TopoDS_Shape in a nullable handle and adds sub-shape iteration and hashing. Most queries
 * go through ToOCC, which yields a shared null shape when there is no implementation, so they need
 * no separate null branch for the handle. The two hash functors match the two comparisons: the
 * oriented one goes with IsEqual, the unoriented one with IsSame.
 */
#include <movri/core/ModelData_Shape.hxx>

#include <movri/core/Base_Exception.hxx>

#include <TopoDS_Iterator.hxx>

#include <functional>

namespace movri {

namespace {

const TopoDS_Shape& NullShape()
{
    // A static object, because ToOCC returns a reference that must outlive the call.
    static const TopoDS_Shape aNull;
    return aNull;
}

// Mixes the address of the shared TShape with the location, and with the orientation on request.
// Geometry is not looked at, so two separately built but identical boxes normally hash
// differently.
std::size_t HashOf (const TopoDS_Shape& theShape, bool theWithOrientation)
{
    if (theShape.IsNull()) {
        return 0;
    }
    std::size_t aSeed = std::hash<const void*>() (theShape.TShape().get());
    const std::size_t aLoc = static_cast<std::size_t> (theShape.Location().HashCode (IntegerLast()));
    aSeed ^= aLoc + 0x9e3779b97f4a7c15ULL + (aSeed << 6) + (aSeed >> 2);
    if (theWithOrientation) {
        aSeed ^= static_cast<std::size_t> (theShape.Orientation()) + 0x9e3779b97f4a7c15ULL + (aSeed << 6) + (aSeed >> 2);
    }
    return aSeed;
}

}

ModelData_Shape::ModelData_Shape (const TopoDS_Shape& theShape)
{
    // A null TopoDS_Shape gets no implementation, so the handle itself is null.
    if (!theShape.IsNull()) {
        SetImpl (new ModelData_ShapeImpl (theShape));
    }
}

const TopoDS_Shape& ModelData_Shape::ToOCC() const noexcept
{
    const ModelData_ShapeImpl* anImpl = Impl<ModelData_ShapeImpl>();
    return anImpl ? anImpl->Shape() : NullShape();
}

ModelData_ShapeType ModelData_Shape::Type() const noexcept
{
    const TopoDS_Shape& aShape = ToOCC();
    // The null test comes first because the type is read from the TShape. The cast needs both
    // enumerations to keep the same numbering.
    return aShape.IsNull() ? ModelData_ST_Undefined : static_cast<ModelData_ShapeType> (aShape.ShapeType());
}

ModelData_ShapeOrientation ModelData_Shape::Orientation() const noexcept
{
    const TopoDS_Shape& aShape = ToOCC();
    return aShape.IsNull() ? ModelData_SO_Forward : static_cast<ModelData_ShapeOrientation> (aShape.Orientation());
}

ModelData_Shape ModelData_Shape::Reversed() const
{
    // A null shape stays null, as the constructor drops the null result.
    return ModelData_Shape (ToOCC().Reversed());
}

ModelData_Shape ModelData_Shape::Oriented (ModelData_ShapeOrientation theOrientation) const
{
    // The range test relies on Forward and External being the first and last enumerators, and
    // keeps invalid values out of the cast.
    if (theOrientation < ModelData_SO_Forward || theOrientation > ModelData_SO_External) {
        throw Base_Exception ("ModelData_Shape::Oriented: unknown orientation");
    }
    return ModelData_Shape (ToOCC().Oriented (static_cast<TopAbs_Orientation> (theOrientation)));
}

bool ModelData_Shape::IsEqual (const ModelData_Shape& theOther) const noexcept
{
    return ToOCC().IsEqual (theOther.ToOCC()) == Standard_True;
}

bool ModelData_Shape::IsSame (const ModelData_Shape& theOther) const noexcept
{
    return ToOCC().IsSame (theOther.ToOCC()) == Standard_True;
}

ModelData_Shape::Iterator::Iterator (const ModelData_Shape& theShape, ModelData_ShapeType theType)
{
    if (theType < ModelData_ST_Compound || theType > ModelData_ST_Shape) {
        throw Base_Exception ("ModelData_Shape::Iterator: unknown shape type");
    }
    if (!theShape.IsNull()) {
        // Skipped for a null shape, which leaves the explorer with nothing to find and HasNext
        // false from the start.
        myExplorer.Init (theShape.ToOCC(), static_cast<TopAbs_ShapeEnum> (theType));
    }
}

bool ModelData_Shape::Iterator::HasNext() const
{
    return myExplorer.More() == Standard_True;
}

ModelData_Shape ModelData_Shape::Iterator::Next()
{
    if (!myExplorer.More()) {
        throw Base_Exception ("ModelData_Shape::Iterator::Next: no more sub-shapes");
    }
    // Current must be copied out before the explorer advances. A sub-shape shared by several
    // parents comes up once per occurrence, such as an edge between two faces of a box.
    ModelData_Shape aShape (myExplorer.Current());
    myExplorer.Next();
    return aShape;
}

std::size_t ModelData_OrientedShapeHash::operator() (const ModelData_Shape& theShape) const noexcept
{
    return HashOf (theShape.ToOCC(), true);
}

std::size_t ModelData_OrientedShapeHash::operator() (const TopoDS_Shape& theShape) const noexcept
{
    return HashOf (theShape, true);
}

std::size_t ModelData_UnorientedShapeHash::operator() (const ModelData_Shape& theShape) const noexcept
{
    // Leaving the orientation out gives a face and its reversed twin the same hash, as IsSame
    // requires.
    return HashOf (theShape.ToOCC(), false);
}

std::size_t ModelData_UnorientedShapeHash::operator() (const TopoDS_Shape& theShape) const noexcept
{
    return HashOf (theShape, false);
}

}
