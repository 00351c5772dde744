/*
 * Keeps an ordered list of bodies and offers it as one OCCT compound. The public handle forwards
 * to ModelData_BodyListImpl, which builds the compound on first request and keeps it until the
 * next Append(). A null handle reads as an empty list and gets an implementation when a body is
 * appended.
 */
#include <movri/core/ModelData_BodyList.hxx>

#include "ModelData_BodyListImpl.hxx"

#include <movri/core/Base_Exception.hxx>

#include <BRep_Builder.hxx>

#include <string>

namespace movri {

void ModelData_BodyListImpl::Append (const ModelData_Body& theBody)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    myBodies.push_back (theBody);
    // The cached compound no longer matches the list, so the next Compound() call rebuilds it.
    // Compounds handed out before keep their content, as only this member is nullified.
    myHasCompound = false;
    myCompound.Nullify();
}

TopoDS_Compound ModelData_BodyListImpl::Compound() const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    if (!myHasCompound) {
        BRep_Builder aBuilder;
        TopoDS_Compound aCompound;
        aBuilder.MakeCompound (aCompound);
        for (const ModelData_Body& aBody : myBodies) {
            // Null bodies stay in the list and count in Size(), but are left out of the compound.
            if (!aBody.IsNull()) {
                aBuilder.Add (aCompound, aBody.ToOCC());
            }
        }
        myCompound = aCompound;
        // Set last, so that if building throws, the next call starts again.
        myHasCompound = true;
    }
    return myCompound;
}

ModelData_BodyList::ModelData_BodyList (const std::vector<ModelData_Body>& theBodies)
    : Base_PublicObject (new ModelData_BodyListImpl (theBodies))
{}

std::size_t ModelData_BodyList::Size() const noexcept
{
    return Bodies().size();
}

const ModelData_Body& ModelData_BodyList::Access (std::size_t theIndex) const
{
    const std::vector<ModelData_Body>& aBodies = Bodies();
    if (theIndex >= aBodies.size()) {
        throw Base_Exception ("ModelData_BodyList: index " + std::to_string (theIndex) + " is out of range (size "
                              + std::to_string (aBodies.size()) + ")");
    }
    return aBodies[theIndex];
}

void ModelData_BodyList::Append (const ModelData_Body& theBody)
{
    if (IsNull()) {
        SetImpl (new ModelData_BodyListImpl());
    }
    Impl<ModelData_BodyListImpl>()->Append (theBody);
}

// A null list gives a null compound, while a list with no bodies gives a compound that is empty
// but not null.
TopoDS_Compound ModelData_BodyList::ToOCC() const
{
    const ModelData_BodyListImpl* anImpl = Impl<ModelData_BodyListImpl>();
    return anImpl ? anImpl->Compound() : TopoDS_Compound();
}

const std::vector<ModelData_Body>& ModelData_BodyList::Bodies() const noexcept
{
    static const std::vector<ModelData_Body> anEmpty;
    const ModelData_BodyListImpl* anImpl = Impl<ModelData_BodyListImpl>();
    return anImpl ? anImpl->Bodies() : anEmpty;
}

}
