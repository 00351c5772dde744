/*
 * Holds the data behind a B-rep representation handle: a body list plus two maps that attach
 * appearances and names to shapes. The maps are separate from the list and from each other, so a
 * face inside a body can have an entry of its own.
 */
#ifndef _ModelData_BRepRepresentationImpl_HeaderFile
#define _ModelData_BRepRepresentationImpl_HeaderFile

#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_RepresentationImpl.hxx>

#include <TopTools_ShapeMapHasher.hxx>

#include <unordered_map>

namespace movri {

//! Implementation of ModelData_BRepRepresentation: the body list and the
//! appearances and names stored per shape (orientation ignored).
//! Reading from several threads is safe; changes must not overlap reads.
class MOVRICORE_EXPORT ModelData_BRepRepresentationImpl : public ModelData_RepresentationImpl
{
public:
    ModelData_BRepRepresentationImpl();
    explicit ModelData_BRepRepresentationImpl (const ModelData_BodyList& theBodies);
    ~ModelData_BRepRepresentationImpl() override;

    void Accept (ModelData_RepresentationVisitor& theVisitor) override;

    //! True when the B-rep content is loaded (never forces loading).
    bool HasShape() const noexcept { return !myBodies.IsNull(); }

    // The reference is to the member itself, so it must not outlive this object.
    const ModelData_BodyList& Bodies() const noexcept { return myBodies; }
    void AddBody (const ModelData_Body& theBody);

    ModelData_Appearance Appearance (const TopoDS_Shape& theShape) const;
    void SetAppearance (const TopoDS_Shape& theShape, const ModelData_Appearance& theAppearance);
    // Tests for entries without looking at their values; stored names do not count.
    bool HasSubshapes() const noexcept { return !myAppearances.empty(); }

    // These overloads would hide the inherited ones, hence the using-declarations below.
    Base_UTF16String Name (const TopoDS_Shape& theShape) const;
    void SetName (const TopoDS_Shape& theShape, const Base_UTF16String& theName);
    using ModelData_RepresentationImpl::Name;
    using ModelData_RepresentationImpl::SetName;

private:
    // Must give equal hashes to shapes that ShapeEqual matches, so orientation cannot contribute.
    struct ShapeHash  { std::size_t operator() (const TopoDS_Shape& theShape) const noexcept; };
    // IsSame compares the underlying shape and its location: a reversed face finds the same entry,
    // a moved one does not.
    struct ShapeEqual { bool operator() (const TopoDS_Shape& theA, const TopoDS_Shape& theB) const noexcept { return theA.IsSame (theB) == Standard_True; } };

    // A non-null list without bodies still counts as loaded for HasShape.
    ModelData_BodyList myBodies;
    std::unordered_map<TopoDS_Shape, ModelData_Appearance, ShapeHash, ShapeEqual> myAppearances;
    std::unordered_map<TopoDS_Shape, Base_UTF16String, ShapeHash, ShapeEqual>     myNames;
};

}

#endif
