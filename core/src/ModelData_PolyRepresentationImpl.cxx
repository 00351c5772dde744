/*
 * Holds the shape list of a polygonal representation, adds to it, and lets a visitor dispatch on
 * the kind of representation.
 */
#include <movri/core/ModelData_PolyRepresentationImpl.hxx>

#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_RepresentationVisitor.hxx>

namespace movri {

ModelData_PolyRepresentationImpl::~ModelData_PolyRepresentationImpl() = default;

void ModelData_PolyRepresentationImpl::Accept (ModelData_RepresentationVisitor& theVisitor)
{
    // The handle type passed here selects the visitor's overload for polygonal representations.
    theVisitor.Visit (ModelData_PolyRepresentation (this));
}

void ModelData_PolyRepresentationImpl::Add (const ModelData_PolyVertexSet& theSet)
{
    // A null set is skipped before the list is touched.
    if (!theSet.IsNull()) {
        myList.Append (theSet);
    }
}

void ModelData_PolyRepresentationImpl::Add (const ModelData_PolyShapeList& theList)
{
    myList.Append (theList);
}

}
