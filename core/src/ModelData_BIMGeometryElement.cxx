/*
 * Gives geometry elements their placement, material, geometry and prototype, all stored in the
 * common BIM implementation. Getters return a default value for a null element and setters throw
 * through CheckedImpl. A prototype is a link to another geometry element, so links form a chain,
 * and SetPrototype keeps that chain finite. The getters do not consult the prototype: they report
 * what this element itself holds.
 */
#include <movri/core/ModelData_BIMGeometryElement.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_BIMBaseObjectImpl.hxx>

namespace movri {

ModelData_BIMGeometryElement::ModelData_BIMGeometryElement (ModelData_TypeId theType, const Base_UTF16String& theName)
    : ModelData_BIMBaseObject (new ModelData_BIMBaseObjectImpl (theType, true, theName))
{
}

// Tests the flag that the constructor sets to true, so it accepts all geometry kinds without
// comparing their ids.
bool ModelData_BIMGeometryElement::CompareType (const ModelData_BIMBaseObject& theObject)
{
    const ModelData_BIMBaseObjectImpl* anImpl = theObject.ObjectImpl();
    return anImpl && anImpl->myIsGeometryElement;
}

ModelData_BIMGeometryElement ModelData_BIMGeometryElement::Cast (const ModelData_BIMBaseObject& theObject)
{
    return CompareType (theObject) ? static_cast<const ModelData_BIMGeometryElement&> (theObject)
                                   : ModelData_BIMGeometryElement();
}

ModelData_Transformation ModelData_BIMGeometryElement::Transformation() const
{
    const ModelData_BIMBaseObjectImpl* anImpl = ObjectImpl();
    return anImpl ? anImpl->myTransformation : ModelData_Transformation();
}

void ModelData_BIMGeometryElement::SetTransformation (const ModelData_Transformation& theTransformation)
{
    CheckedImpl()->myTransformation = theTransformation;
}

ModelData_BIMMaterial ModelData_BIMGeometryElement::Material() const
{
    const ModelData_BIMBaseObjectImpl* anImpl = ObjectImpl();
    return anImpl ? anImpl->myMaterial : ModelData_BIMMaterial();
}

void ModelData_BIMGeometryElement::SetMaterial (const ModelData_BIMMaterial& theMaterial)
{
    CheckedImpl()->myMaterial = theMaterial;
}

ModelData_Model ModelData_BIMGeometryElement::Geometry() const
{
    const ModelData_BIMBaseObjectImpl* anImpl = ObjectImpl();
    return anImpl ? anImpl->myGeometry : ModelData_Model();
}

void ModelData_BIMGeometryElement::SetGeometry (const ModelData_Model& theGeometry)
{
    CheckedImpl()->myGeometry = theGeometry;
}

ModelData_BIMGeometryElement ModelData_BIMGeometryElement::Prototype() const
{
    const ModelData_BIMBaseObjectImpl* anImpl = ObjectImpl();
    // The downcast holds because SetPrototype accepts geometry elements and nothing else.
    return anImpl ? static_cast<const ModelData_BIMGeometryElement&> (anImpl->myPrototype)
                  : ModelData_BIMGeometryElement();
}

void ModelData_BIMGeometryElement::SetPrototype (const ModelData_BIMGeometryElement& thePrototype)
{
    ModelData_BIMBaseObjectImpl* anImpl = CheckedImpl();
    // Callers follow the chain until a null prototype, so it must never loop.
    for (const ModelData_BIMBaseObjectImpl* aLink = thePrototype.ObjectImpl(); aLink;
         aLink = aLink->myPrototype.ObjectImpl()) {
        // If a first door has a second as prototype, giving the second the first as prototype
        // meets the second at the next link and throws. An element set as its own prototype fails
        // at once. The search itself ends because earlier calls left no loop.
        if (aLink == anImpl) {
            throw Base_Exception ("ModelData_BIMGeometryElement::SetPrototype: the prototype chain would loop");
        }
    }
    // Assigned after the search, so a refused prototype leaves the old link in place. A null
    // prototype skips the loop and ends the chain here.
    anImpl->myPrototype = thePrototype;
}

}
