/*
 * Forwards the public factory calls to the implementation behind the handle. ImplOf checks the
 * handle first, so a create call on a nullified factory throws before any node is made. Overloads
 * taking a representation mask or a name wrap it in a selector, so both end in the same
 * implementation method for their source type. CreateGraph converts a whole source with its
 * content, while CreateNode makes a single node.
 */
#include <movri/ModelPrs_SceneNodeFactory.hxx>

#include <movri/helpers/ModelPrs_CheckedImpl.hxx>

#include <movri/ModelPrs_SceneNodeFactoryImpl.hxx>

#include <movri/core/ModelData_RepresentationMaskSelector.hxx>
#include <movri/core/ModelData_RepresentationNameSelector.hxx>

namespace movri {

using internal::ModelPrs_SceneNodeFactoryImpl;

namespace {

//! The implementation; throws for a factory handle that was nullified.
ModelPrs_SceneNodeFactoryImpl& ImplOf (const ModelPrs_SceneNodeFactory& theFactory)
{
    return internal::ModelPrs_CheckedImpl<ModelPrs_SceneNodeFactoryImpl> (theFactory, "ModelPrs_SceneNodeFactory", nullptr,
                                                                "the factory is null");
}

}

ModelPrs_SceneNodeFactory::ModelPrs_SceneNodeFactory()
    : Base_PublicObject (new ModelPrs_SceneNodeFactoryImpl (ModelPrs_SceneNodeFactoryParameters()))
{}

ModelPrs_SceneNodeFactory::ModelPrs_SceneNodeFactory (const ModelPrs_SceneNodeFactoryParameters& theParameters)
    : Base_PublicObject (new ModelPrs_SceneNodeFactoryImpl (theParameters))
{}

// Returns the pointer without the check that ImplOf makes, so the caller has to test it.
ModelPrs_SceneNodeFactoryImpl* ModelPrs_SceneNodeFactory::Impl() const noexcept
{
    return Base_PublicObject::Impl<ModelPrs_SceneNodeFactoryImpl>();
}

const ModelPrs_SceneNodeFactoryParameters& ModelPrs_SceneNodeFactory::Parameters() const
{
    return ImplOf (*this).Parameters();
}

// Gives the parameters for editing. The create calls read the mesher parameters when they run, so
// a change counts from the next call on.
ModelPrs_SceneNodeFactoryParameters& ModelPrs_SceneNodeFactory::Parameters()
{
    return ImplOf (*this).Parameters();
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactory::CreateGraph (const ModelData_Model& theModel, ModelData_RepresentationMask theMask) const
{
    // The temporary selector lives until the call returns. That is long enough, since the
    // converters refer to it only while they run.
    return ImplOf (*this).CreateGraph (theModel, ModelData_RepresentationMaskSelector (theMask));
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactory::CreateGraph (const ModelData_Model& theModel, const Base_UTF16String& theName) const
{
    // A name selector is followed as given; the preference for polygonal data applies only to a
    // mask selector that accepts any representation.
    return ImplOf (*this).CreateGraph (theModel, ModelData_RepresentationNameSelector (theName));
}

// A null model gives a null node, and so does one in which no object is met.
ModelPrs_SceneNode ModelPrs_SceneNodeFactory::CreateGraph (const ModelData_BIMModel& theModel, ModelData_RepresentationMask theMask) const
{
    return ImplOf (*this).CreateGraph (theModel, ModelData_RepresentationMaskSelector (theMask));
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactory::CreateGraph (const ModelData_BIMModel& theModel, const Base_UTF16String& theName) const
{
    return ImplOf (*this).CreateGraph (theModel, ModelData_RepresentationNameSelector (theName));
}

// Converts the geometry of one element and its prototypes. Placement and material are not set on
// the result; CreateNode for a BIM object reads those.
ModelPrs_SceneNode ModelPrs_SceneNodeFactory::CreateGraph (const ModelData_BIMGeometryElement& theElement,
                                                           ModelData_RepresentationMask        theMask) const
{
    return ImplOf (*this).CreateGraph (theElement, ModelData_RepresentationMaskSelector (theMask));
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactory::CreateGraph (const ModelData_BIMGeometryElement& theElement,
                                                           const Base_UTF16String&             theName) const
{
    return ImplOf (*this).CreateGraph (theElement, ModelData_RepresentationNameSelector (theName));
}

// Needs no selector, as a sheet is converted from its drawing elements. If no view yields a node,
// the result is null.
ModelPrs_SceneNode ModelPrs_SceneNodeFactory::CreateGraph (const ModelData_DrawingSheet& theSheet) const
{
    return ImplOf (*this).CreateGraph (theSheet);
}

// Takes over the element's appearance and, for an instance, its placement. It makes no geometry
// and does not go down to the element's children.
ModelPrs_SceneNode ModelPrs_SceneNodeFactory::CreateNode (const ModelData_SceneGraphElement& theElement) const
{
    return ImplOf (*this).CreateNode (theElement);
}

// A null representation gives a null node.
ModelPrs_SceneNode ModelPrs_SceneNodeFactory::CreateNode (const ModelData_Representation& theRepresentation) const
{
    return ImplOf (*this).CreateNode (theRepresentation);
}

// A null body or representation gives an empty node, not a null one.
ModelPrs_SceneNode ModelPrs_SceneNodeFactory::CreateNode (const ModelData_Body&               theBody,
                                                          const ModelData_BRepRepresentation& theRepresentation) const
{
    return ImplOf (*this).CreateNode (theBody, theRepresentation);
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactory::CreateNode (const ModelData_PolyVertexSet& theVertexSet) const
{
    return ImplOf (*this).CreateNode (theVertexSet);
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactory::CreateNode (const ModelPrs_Measurement& theMeasurement) const
{
    return ImplOf (*this).CreateNode (theMeasurement);
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactory::CreateNode (const ModelData_PMIGraphicalElement& theElement) const
{
    return ImplOf (*this).CreateNode (theElement);
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactory::CreateNode (const ModelData_DrawingElement& theElement) const
{
    return ImplOf (*this).CreateNode (theElement);
}

// Carries placement and material for a geometry element, but no geometry.
ModelPrs_SceneNode ModelPrs_SceneNodeFactory::CreateNode (const ModelData_BIMBaseObject& theObject) const
{
    return ImplOf (*this).CreateNode (theObject);
}

}
