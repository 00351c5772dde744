/*
 * Public base handle that forwards visiting, computing and naming to a
 * ModelData_RepresentationImpl. With a null handle, Accept does nothing, Compute gives false and
 * Name gives a default string; SetName throws, having nowhere to keep the name.
 */
#include <movri/core/ModelData_Representation.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/ModelData_RepresentationImpl.hxx>

namespace movri {

ModelData_Representation::ModelData_Representation (ModelData_RepresentationImpl* theImpl)
    : Base_PublicObject (theImpl)
{}

void ModelData_Representation::Accept (ModelData_RepresentationVisitor& theVisitor) const
{
    // Dispatch is in two steps: the implementation knows its kind and calls the visitor back with
    // a matching handle.
    if (ModelData_RepresentationImpl* anImpl = RepresentationImpl()) {
        anImpl->Accept (theVisitor);
    }
}

bool ModelData_Representation::Compute (const Base_ProgressStatus& theStatus) const
{
    ModelData_RepresentationImpl* anImpl = RepresentationImpl();
    // False may thus mean a null handle as well as a computation that did not succeed.
    return anImpl ? anImpl->Compute (theStatus) : false;
}

bool ModelData_Representation::Compute() const
{
    // Runs the same computation with a default status, for callers that follow no progress.
    return Compute (Base_ProgressStatus());
}

Base_UTF16String ModelData_Representation::Name() const
{
    const ModelData_RepresentationImpl* anImpl = RepresentationImpl();
    return anImpl ? anImpl->Name() : Base_UTF16String();
}

void ModelData_Representation::SetName (const Base_UTF16String& theName)
{
    ModelData_RepresentationImpl* anImpl = RepresentationImpl();
    if (!anImpl) {
        throw Base_Exception ("ModelData_Representation::SetName: the representation is null");
    }
    anImpl->SetName (theName);
}

ModelData_RepresentationImpl* ModelData_Representation::RepresentationImpl() const noexcept
{
    // Every implementation held by a representation handle derives from ModelData_RepresentationImpl.
    return static_cast<ModelData_RepresentationImpl*> (Impl());
}

}
