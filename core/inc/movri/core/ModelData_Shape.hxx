#ifndef _ModelData_Shape_HeaderFile
#define _ModelData_Shape_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_ShapeImpl.hxx>
#include <movri/core/ModelData_ShapeType.hxx>

#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

#include <cstddef>

namespace movri {

class ModelData_ShapeImpl;

//! A B-rep shape: a shared handle over a TopoDS_Shape. Null by default (and
//! when made from a null TopoDS_Shape). The held shape never changes; the
//! operations that alter it return a new handle.
//! Equality (operator==, IsEqual) is orientation-aware; IsSame ignores orientation.
class MOVRICORE_EXPORT ModelData_Shape : public Base_PublicObject
{
public:
    ModelData_Shape() = default;
    explicit ModelData_Shape (const TopoDS_Shape& theShape);

    //! The OCCT shape; a null TopoDS_Shape for a null handle.
    const TopoDS_Shape& ToOCC() const noexcept;

    ModelData_ShapeType Type() const noexcept;
    ModelData_ShapeOrientation Orientation() const noexcept;
    //! The same shape with the opposite orientation (null for null).
    ModelData_Shape Reversed() const;
    //! The same shape with the given orientation (null for null).
    ModelData_Shape Oriented (ModelData_ShapeOrientation theOrientation) const;

    //! Same TShape, location and orientation. Two null shapes are equal.
    bool IsEqual (const ModelData_Shape& theOther) const noexcept;
    //! Same TShape and location, whatever the orientation. Two null shapes are the same.
    bool IsSame (const ModelData_Shape& theOther) const noexcept;

    bool operator== (const ModelData_Shape& theOther) const noexcept { return IsEqual (theOther); }
    bool operator!= (const ModelData_Shape& theOther) const noexcept { return !IsEqual (theOther); }

    //! Walks the sub-shapes of one type, depth first (TopExp_Explorer order; a
    //! sub-shape shared by several parents is met once per parent).
    //! Usage: for (ModelData_Shape::Iterator it (shape, ModelData_ST_Face); it.HasNext();) { auto f = it.Next(); }
    class MOVRICORE_EXPORT Iterator
    {
    public:
        Iterator (const ModelData_Shape& theShape, ModelData_ShapeType theType);
        bool HasNext() const;
        //! The current sub-shape, then advances. Throws Base_Exception past the end.
        ModelData_Shape Next();
    private:
        TopExp_Explorer myExplorer;
    };

protected:
    explicit ModelData_Shape (ModelData_ShapeImpl* theImpl) : Base_PublicObject (theImpl) {}
};

//! Hash of a shape agreeing with ModelData_Shape::operator== (orientation included).
struct MOVRICORE_EXPORT ModelData_OrientedShapeHash
{
    std::size_t operator() (const ModelData_Shape& theShape) const noexcept;
    std::size_t operator() (const TopoDS_Shape& theShape) const noexcept;
};

//! Equality matching ModelData_OrientedShapeHash.
struct MOVRICORE_EXPORT ModelData_OrientedShapeEqual
{
    bool operator() (const ModelData_Shape& theA, const ModelData_Shape& theB) const noexcept { return theA.IsEqual (theB); }
    bool operator() (const TopoDS_Shape& theA, const TopoDS_Shape& theB) const noexcept { return theA.IsEqual (theB) == Standard_True; }
};

//! Hash ignoring orientation, agreeing with ModelData_Shape::IsSame.
struct MOVRICORE_EXPORT ModelData_UnorientedShapeHash
{
    std::size_t operator() (const ModelData_Shape& theShape) const noexcept;
    std::size_t operator() (const TopoDS_Shape& theShape) const noexcept;
};

//! Equality matching ModelData_UnorientedShapeHash.
struct MOVRICORE_EXPORT ModelData_UnorientedShapeEqual
{
    bool operator() (const ModelData_Shape& theA, const ModelData_Shape& theB) const noexcept { return theA.IsSame (theB); }
    bool operator() (const TopoDS_Shape& theA, const TopoDS_Shape& theB) const noexcept { return theA.IsSame (theB) == Standard_True; }
};

}

#endif
