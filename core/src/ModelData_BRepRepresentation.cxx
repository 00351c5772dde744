/*
 * Gives access to a B-rep body list together with the appearances and names attached to shapes.
 * The data lives in a ModelData_BRepRepresentationImpl, which BRepImpl() finds by a dynamic cast.
 * Reading calls give an empty answer when that cast finds nothing, while changing calls go through
 * CreatedImpl(), which makes the implementation on first use.
 */
#include <movri/core/ModelData_BRepRepresentation.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_BRepRepresentationImpl.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>

namespace movri {

// A compound is split into bodies by the shape factory, a null shape gives an empty but non-null
// list, and another shape becomes a single body. Type() is asked before IsNull(), so it has to
// answer for a null shape too.
ModelData_BRepRepresentation::ModelData_BRepRepresentation (const ModelData_Shape& theShape)
    : ModelData_Representation (new ModelData_BRepRepresentationImpl (
          theShape.Type() == ModelData_ST_Compound ? ModelData_ShapeFactory::CreateBodyList (theShape)
          : theShape.IsNull()                      ? ModelData_BodyList (std::vector<ModelData_Body>())
                                                   : ModelData_BodyList (std::vector<ModelData_Body> { ModelData_Body::Create (theShape) })))
{}

ModelData_BRepRepresentation::ModelData_BRepRepresentation (const ModelData_BodyList& theBodies)
    : ModelData_Representation (new ModelData_BRepRepresentationImpl (theBodies))
{}

// A null pointer is accepted: Cast() passes one on when the kind does not match.
ModelData_BRepRepresentation::ModelData_BRepRepresentation (ModelData_BRepRepresentationImpl* theImpl)
    : ModelData_Representation (theImpl)
{}

const ModelData_BodyList& ModelData_BRepRepresentation::Get() const noexcept
{
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const ModelData_BodyList aNull;
    const ModelData_BRepRepresentationImpl* anImpl = BRepImpl();
    return anImpl ? anImpl->Bodies() : aNull;
}

void ModelData_BRepRepresentation::Add (const ModelData_Body& theBody)
{
    CreatedImpl()->AddBody (theBody);
}

ModelData_Appearance ModelData_BRepRepresentation::Appearance (const ModelData_Shape& theShape) const
{
    return Appearance (theShape.ToOCC());
}

ModelData_Appearance ModelData_BRepRepresentation::Appearance (const TopoDS_Shape& theShape) const
{
    const ModelData_BRepRepresentationImpl* anImpl = BRepImpl();
    return anImpl ? anImpl->Appearance (theShape) : ModelData_Appearance();
}

void ModelData_BRepRepresentation::SetAppearance (const ModelData_Shape& theShape,
                                                  const ModelData_Appearance& theAppearance)
{
    // Tested here because the implementation ignores a null shape silently, and before
    // CreatedImpl() so that a refused call leaves a null handle null.
    if (theShape.IsNull()) {
        throw Base_Exception ("ModelData_BRepRepresentation::SetAppearance: the shape is null");
    }
    CreatedImpl()->SetAppearance (theShape.ToOCC(), theAppearance);
}

bool ModelData_BRepRepresentation::HasSubshapes() const noexcept
{
    const ModelData_BRepRepresentationImpl* anImpl = BRepImpl();
    return anImpl && anImpl->HasSubshapes();
}

Base_UTF16String ModelData_BRepRepresentation::Name (const ModelData_Shape& theShape) const
{
    const ModelData_BRepRepresentationImpl* anImpl = BRepImpl();
    return anImpl ? anImpl->Name (theShape.ToOCC()) : Base_UTF16String();
}

void ModelData_BRepRepresentation::SetName (const ModelData_Shape& theShape, const Base_UTF16String& theName)
{
    if (theShape.IsNull()) {
        throw Base_Exception ("ModelData_BRepRepresentation::SetName: the shape is null");
    }
    CreatedImpl()->SetName (theShape.ToOCC(), theName);
}

ModelData_BRepRepresentationImpl* ModelData_BRepRepresentation::BRepImpl() const noexcept
{
    // Gives null both for a null handle and for one that holds another kind of representation.
    return dynamic_cast<ModelData_BRepRepresentationImpl*> (Impl());
}

// The result refers to the argument's own implementation, so a change made through it reaches the
// same data. A mismatch gives a null handle, not an exception.
ModelData_BRepRepresentation ModelData_BRepRepresentation::Cast (const ModelData_Representation& theRepresentation)
{
    return ModelData_BRepRepresentation (dynamic_cast<ModelData_BRepRepresentationImpl*> (theRepresentation.Impl()));
}

ModelData_BRepRepresentationImpl* ModelData_BRepRepresentation::CreatedImpl()
{
    // Only a null handle gets a new implementation; one that holds another kind is refused below,
    // not overwritten.
    if (IsNull()) {
        SetImpl (new ModelData_BRepRepresentationImpl());
    }
    ModelData_BRepRepresentationImpl* anImpl = BRepImpl();
    if (!anImpl) {
        throw Base_Exception ("ModelData_BRepRepresentation: the handle holds another kind of representation");
    }
    return anImpl;
}

}
