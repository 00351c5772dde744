/*
 * Public handle for a representation made of polygonal sets, which are kept as a shape list in a
 * ModelData_PolyRepresentationImpl. Both Add methods go through CreatedImpl, which fills a null
 * handle on first use and refuses one that holds another kind. Get and Cast do not throw on a
 * mismatch but give a default list or a null handle.
 */
#include <movri/core/ModelData_PolyRepresentation.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_PolyRepresentationImpl.hxx>

namespace movri {

// The tag argument asks for an implementation at once, so this handle does not start out null.
ModelData_PolyRepresentation::ModelData_PolyRepresentation (Base_PublicObject::initialized)
    : ModelData_Representation (new ModelData_PolyRepresentationImpl())
{}

ModelData_PolyRepresentation::ModelData_PolyRepresentation (const ModelData_PolyShapeList& theList)
    : ModelData_Representation (new ModelData_PolyRepresentationImpl (theList))
{}

ModelData_PolyRepresentation::ModelData_PolyRepresentation (ModelData_PolyRepresentationImpl* theImpl)
    : ModelData_Representation (theImpl)
{}

ModelData_PolyShapeList ModelData_PolyRepresentation::Get() const noexcept
{
    const ModelData_PolyRepresentationImpl* anImpl = PolyImpl();
    // PolyImpl is null both for a null handle and for another kind of representation, so both give
    // a default list.
    return anImpl ? anImpl->ShapeList() : ModelData_PolyShapeList();
}

void ModelData_PolyRepresentation::Add (const ModelData_PolyVertexSet& theSet)
{
    CreatedImpl()->Add (theSet);
}

void ModelData_PolyRepresentation::Add (const ModelData_PolyShapeList& theList)
{
    CreatedImpl()->Add (theList);
}

ModelData_PolyRepresentationImpl* ModelData_PolyRepresentation::PolyImpl() const noexcept
{
    return dynamic_cast<ModelData_PolyRepresentationImpl*> (Impl());
}

ModelData_PolyRepresentation ModelData_PolyRepresentation::Cast (const ModelData_Representation& theRepresentation)
{
    // On success the result holds the same implementation as theRepresentation, so sets added
    // through it show in both.
    return ModelData_PolyRepresentation (dynamic_cast<ModelData_PolyRepresentationImpl*> (theRepresentation.Impl()));
}

ModelData_PolyRepresentationImpl* ModelData_PolyRepresentation::CreatedImpl()
{
    if (IsNull()) {
        SetImpl (new ModelData_PolyRepresentationImpl());
    }
    ModelData_PolyRepresentationImpl* anImpl = PolyImpl();
    // A handle that is not null may still hold another kind, for which the dynamic cast gives
    // null; without this test Add would call through a null pointer.
    if (!anImpl) {
        throw Base_Exception ("ModelData_PolyRepresentation: the handle holds another kind of representation");
    }
    return anImpl;
}

}
