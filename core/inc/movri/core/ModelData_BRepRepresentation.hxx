#ifndef _ModelData_BRepRepresentation_HeaderFile
#define _ModelData_BRepRepresentation_HeaderFile

#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_Representation.hxx>

namespace movri {

class ModelData_BRepRepresentationImpl;

//! B-rep content of a part: a list of bodies, with appearances and names that
//! may be stored for the bodies or any of their sub-shapes (looked up ignoring
//! orientation). Null by default; Add and the setters make it non-null.
class MOVRICORE_EXPORT ModelData_BRepRepresentation : public ModelData_Representation
{
public:
    ModelData_BRepRepresentation() = default;
    //! A representation of one shape: a compound is split into bodies
    //! (ModelData_ShapeFactory::CreateBodyList), any other shape is one body.
    //! A null shape gives a representation with an empty body list.
    explicit ModelData_BRepRepresentation (const ModelData_Shape& theShape);
    explicit ModelData_BRepRepresentation (const ModelData_BodyList& theBodies);
    explicit ModelData_BRepRepresentation (ModelData_BRepRepresentationImpl* theImpl);

    //! The bodies; a null list for a null representation.
    const ModelData_BodyList& Get() const noexcept;
    void Add (const ModelData_Body& theBody);

    //! The appearance stored for a shape; null when none (or for a null representation).
    ModelData_Appearance Appearance (const ModelData_Shape& theShape) const;
    ModelData_Appearance Appearance (const TopoDS_Shape& theShape) const;
    //! Stores (or, with a null appearance, removes) the appearance of a shape.
    void SetAppearance (const ModelData_Shape& theShape, const ModelData_Appearance& theAppearance);
    //! True when an appearance is stored for any shape (bodies included).
    bool HasSubshapes() const noexcept;

    //! The name stored for a shape; empty when none.
    Base_UTF16String Name (const ModelData_Shape& theShape) const;
    void SetName (const ModelData_Shape& theShape, const Base_UTF16String& theName);
    using ModelData_Representation::Name;
    using ModelData_Representation::SetName;

    ModelData_BRepRepresentationImpl* BRepImpl() const noexcept;

    //! The representation as a B-rep one; a null handle when it is null or of another kind.
    static ModelData_BRepRepresentation Cast (const ModelData_Representation& theRepresentation);

private:
    ModelData_BRepRepresentationImpl* CreatedImpl();
};

}

#endif
