/*
 * Presents a part of the scene graph as a handle that forwards to its implementation, where one
 * BRep and several polygonal levels are stored. Changing a null part throws, while querying it
 * returns a default-constructed result and visiting it does nothing. Selection by mask is reduced
 * to selection by a selector object, so the choice itself is made in one place, the
 * implementation. Type tags let a general scene element be cast back to a part.
 */
#include <movri/core/ModelData_Part.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_PartImpl.hxx>
#include <movri/core/ModelData_RepresentationMaskSelector.hxx>

namespace movri {

namespace {

// Guards the methods that change the part; the queries test the pointer themselves, because for
// them null is an ordinary case.
ModelData_PartImpl* checkedImpl (const ModelData_Part& thePart)
{
    ModelData_PartImpl* anImpl = thePart.PartImpl();
    if (!anImpl) {
        throw Base_Exception ("ModelData_Part: the part is null");
    }
    return anImpl;
}

}

ModelData_Part::RepresentationVisitor::~RepresentationVisitor() = default;

ModelData_PartImpl* ModelData_Part::PartImpl() const noexcept
{
    return static_cast<ModelData_PartImpl*> (Impl());
}

// Empty by default, so a visitor may override just the representation kind it wants.
void ModelData_Part::RepresentationVisitor::Visit (const ModelData_PolyRepresentation&) {}

void ModelData_Part::RepresentationVisitor::Visit (const ModelData_BRepRepresentation&) {}

void ModelData_Part::CombinedRepresentationVisitor::Visit (const ModelData_PolyRepresentation& theRepresentation)
{
    // The cast to the base type selects the overload for general representations. Without it the
    // call would resolve to this same method and recurse without end.
    Visit (static_cast<const ModelData_Representation&> (theRepresentation));
}

void ModelData_Part::CombinedRepresentationVisitor::Visit (const ModelData_BRepRepresentation& theRepresentation)
{
    Visit (static_cast<const ModelData_Representation&> (theRepresentation));
}

// Makes a real part with an empty name, which can take representations at once.
ModelData_Part::ModelData_Part (initialized)
    : ModelData_SceneGraphElement (new ModelData_PartImpl (Base_UTF16String()))
{
}

ModelData_Part::ModelData_Part (const Base_UTF16String& theName)
    : ModelData_SceneGraphElement (new ModelData_PartImpl (theName))
{
}

ModelData_Part::ModelData_Part (const ModelData_BRepRepresentation& theRepresentation, const Base_UTF16String& theName)
    : ModelData_SceneGraphElement (new ModelData_PartImpl (theName))
{
    AddRepresentation (theRepresentation);
}

ModelData_Part::ModelData_Part (const ModelData_PolyRepresentation& theRepresentation, const Base_UTF16String& theName)
    : ModelData_SceneGraphElement (new ModelData_PartImpl (theName))
{
    // The level is not given here, so it comes from the default argument of AddRepresentation.
    AddRepresentation (theRepresentation);
}

ModelData_TypeId ModelData_Part::GetTypeId()
{
    static const char THE_PART_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_PART_TYPE);
}

ModelData_Part ModelData_Part::Cast (const ModelData_SceneGraphElement& theElement)
{
    // The tags are compared before the downcast; an element of another type gives a
    // default-constructed part, not an exception.
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_Part&> (theElement) : ModelData_Part();
}

void ModelData_Part::AddRepresentation (const ModelData_BRepRepresentation& theRepresentation)
{
    // Replaces the BRep the part already has, if there is one.
    checkedImpl (*this)->SetBRepRepresentation (theRepresentation);
}

void ModelData_Part::AddRepresentation (const ModelData_PolyRepresentation& theRepresentation,
                                        ModelData_RepresentationMask        theLevel)
{
    checkedImpl (*this)->SetPolyRepresentation (theRepresentation, theLevel);
}

ModelData_BRepRepresentation ModelData_Part::BRepRepresentation() const
{
    const ModelData_PartImpl* anImpl = PartImpl();
    return anImpl ? anImpl->BRepRepresentation() : ModelData_BRepRepresentation();
}

ModelData_PolyRepresentation ModelData_Part::PolyRepresentation (ModelData_RepresentationMask theMask) const
{
    const ModelData_PartImpl* anImpl = PartImpl();
    return anImpl ? anImpl->PolyRepresentation (theMask) : ModelData_PolyRepresentation();
}

ModelData_Representation ModelData_Part::Representation (const ModelData_RepresentationSelector& theSelector) const
{
    const ModelData_PartImpl* anImpl = PartImpl();
    return anImpl ? anImpl->Representation (theSelector) : ModelData_Representation();
}

ModelData_Representation ModelData_Part::Representation (ModelData_RepresentationMask theMask) const
{
    // The temporary selector lives until the full call has returned, so passing it by reference is
    // valid; the result does not depend on it.
    return Representation (ModelData_RepresentationMaskSelector (theMask));
}

void ModelData_Part::Accept (RepresentationVisitor& theVisitor, const ModelData_RepresentationSelector& theSelector) const
{
    if (const ModelData_PartImpl* anImpl = PartImpl()) {
        anImpl->Accept (theVisitor, theSelector);
    }
}

void ModelData_Part::Accept (RepresentationVisitor& theVisitor) const
{
    // Uses the mask for any representation, so the walk covers the BRep and the polygonal levels.
    Accept (theVisitor, ModelData_RepresentationMaskSelector (ModelData_RM_Any));
}

}
