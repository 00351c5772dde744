/*
 * Stores the root objects of a BIM model and walks their trees for a visitor. Accept goes through
 * the roots in order and calls walk, which recurses depth first. Containers get an enter call,
 * then their children, then a leave call; geometry elements get a single Visit. Since the kinds
 * are identified by run-time ids, small templates try one kind after another until one matches and
 * then pick the right visitor overload.
 */
#include <movri/core/ModelData_BIMModel.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMBeam.hxx>
#include <movri/core/ModelData_BIMBuilding.hxx>
#include <movri/core/ModelData_BIMColumn.hxx>
#include <movri/core/ModelData_BIMContainer.hxx>
#include <movri/core/ModelData_BIMCustomGeometryElement.hxx>
#include <movri/core/ModelData_BIMDoor.hxx>
#include <movri/core/ModelData_BIMMember.hxx>
#include <movri/core/ModelData_BIMPlate.hxx>
#include <movri/core/ModelData_BIMRailing.hxx>
#include <movri/core/ModelData_BIMRoof.hxx>
#include <movri/core/ModelData_BIMSite.hxx>
#include <movri/core/ModelData_BIMSlab.hxx>
#include <movri/core/ModelData_BIMSpace.hxx>
#include <movri/core/ModelData_BIMStair.hxx>
#include <movri/core/ModelData_BIMStorey.hxx>
#include <movri/core/ModelData_BIMVisitor.hxx>
#include <movri/core/ModelData_BIMWall.hxx>
#include <movri/core/ModelData_BIMWindow.hxx>

#include <vector>

namespace movri {

namespace {

class ModelData_BIMModelImpl : public Base_HandledObject
{
public:
    explicit ModelData_BIMModelImpl (const Base_UTF16String& theName) : myName (theName) {}

    Base_UTF16String                     myName;
    // Holds no null objects, because AddRoot drops them, and keeps insertion order, which is the
    // order of the walk.
    std::vector<ModelData_BIMBaseObject> myRoots;
};

// Returns whether the kind matched, and passes the visitor's answer separately through theEntered.
// The two must stay apart: a visitor that declines a building has still matched it, and the search
// has to stop.
template <typename Kind>
bool enterIf (const ModelData_BIMBaseObject& theObject, ModelData_BIMVisitor& theVisitor, bool& theEntered)
{
    if (theObject.TypeId() != Kind::GetTypeId()) {
        return false;
    }
    theEntered = theVisitor.VisitEnter (static_cast<const Kind&> (theObject));
    return true;
}

// Counterpart of enterIf without an answer to pass on, as leaving cannot change the walk.
template <typename Kind>
bool leaveIf (const ModelData_BIMBaseObject& theObject, ModelData_BIMVisitor& theVisitor)
{
    if (theObject.TypeId() != Kind::GetTypeId()) {
        return false;
    }
    theVisitor.VisitLeave (static_cast<const Kind&> (theObject));
    return true;
}

// The cast to Kind selects the Visit overload at compile time, and the id test before it makes the
// cast valid.
template <typename Kind>
bool visitIf (const ModelData_BIMBaseObject& theObject, ModelData_BIMVisitor& theVisitor)
{
    if (theObject.TypeId() != Kind::GetTypeId()) {
        return false;
    }
    theVisitor.Visit (static_cast<const Kind&> (theObject));
    return true;
}

// Containers refuse to hold themselves (AddElement), so the walk ends.
void walk (const ModelData_BIMBaseObject& theObject, ModelData_BIMVisitor& theVisitor)
{
    if (ModelData_BIMContainer::CompareType (theObject)) {
        // Stays false for a container kind that is not in the list below, so such a container is
        // skipped along with its children.
        bool anEntered = false;
        // The || chain is used for its short circuit: it stops at the first matching kind. For a
        // building, the site test returns false, the building test calls VisitEnter and returns
        // true, and the rest are not tried.
        enterIf<ModelData_BIMSite> (theObject, theVisitor, anEntered)
            || enterIf<ModelData_BIMBuilding> (theObject, theVisitor, anEntered)
            || enterIf<ModelData_BIMStorey> (theObject, theVisitor, anEntered)
            || enterIf<ModelData_BIMSpace> (theObject, theVisitor, anEntered);
        // A declined container gets no leave call, so enter and leave calls pair up just for those
        // that were entered.
        if (!anEntered) {
            return;
        }
        const ModelData_BIMContainer& aContainer = static_cast<const ModelData_BIMContainer&> (theObject);
        // Counted after VisitEnter, so children added by that call are visited, while those added
        // to this container later in the loop are not.
        const std::size_t aNb = aContainer.NumberOfElements();
        for (std::size_t i = 0; i < aNb; ++i) {
            // Element returns by value, so the child handle stays valid even if a visitor grows
            // this container during the recursion.
            walk (aContainer.Element (i), theVisitor);
        }
        leaveIf<ModelData_BIMSite> (theObject, theVisitor)
            || leaveIf<ModelData_BIMBuilding> (theObject, theVisitor)
            || leaveIf<ModelData_BIMStorey> (theObject, theVisitor)
            || leaveIf<ModelData_BIMSpace> (theObject, theVisitor);
        return;
    }
    // The order of the tests does not affect the result, since the ids are distinct. A geometry
    // kind missing here would be passed over silently, so a new kind needs a line of its own.
    visitIf<ModelData_BIMWall> (theObject, theVisitor)
        || visitIf<ModelData_BIMSlab> (theObject, theVisitor)
        || visitIf<ModelData_BIMRoof> (theObject, theVisitor)
        || visitIf<ModelData_BIMBeam> (theObject, theVisitor)
        || visitIf<ModelData_BIMColumn> (theObject, theVisitor)
        || visitIf<ModelData_BIMDoor> (theObject, theVisitor)
        || visitIf<ModelData_BIMWindow> (theObject, theVisitor)
        || visitIf<ModelData_BIMStair> (theObject, theVisitor)
        || visitIf<ModelData_BIMRailing> (theObject, theVisitor)
        || visitIf<ModelData_BIMPlate> (theObject, theVisitor)
        || visitIf<ModelData_BIMMember> (theObject, theVisitor)
        || visitIf<ModelData_BIMCustomGeometryElement> (theObject, theVisitor);
}

}

ModelData_BIMModel::ModelData_BIMModel (initialized) : Base_PublicObject (new ModelData_BIMModelImpl (Base_UTF16String())) {}

ModelData_BIMModel::ModelData_BIMModel (const Base_UTF16String& theName) : Base_PublicObject (new ModelData_BIMModelImpl (theName)) {}

Base_UTF16String ModelData_BIMModel::Name() const
{
    const ModelData_BIMModelImpl* anImpl = Impl<ModelData_BIMModelImpl>();
    return anImpl ? anImpl->myName : Base_UTF16String();
}

void ModelData_BIMModel::AddRoot (const ModelData_BIMBaseObject& theObject)
{
    ModelData_BIMModelImpl* anImpl = Impl<ModelData_BIMModelImpl>();
    if (!anImpl) {
        throw Base_Exception ("ModelData_BIMModel: the model is null");
    }
    // A null object is ignored, but a null model has already thrown. The same object may be added
    // twice and is then walked twice.
    if (!theObject.IsNull()) {
        anImpl->myRoots.push_back (theObject);
    }
}

std::size_t ModelData_BIMModel::NumberOfRoots() const
{
    const ModelData_BIMModelImpl* anImpl = Impl<ModelData_BIMModelImpl>();
    return anImpl ? anImpl->myRoots.size() : 0;
}

ModelData_BIMBaseObject ModelData_BIMModel::Root (std::size_t theIndex) const
{
    // Also covers a null model, whose count is zero, before the dereference below.
    if (theIndex >= NumberOfRoots()) {
        throw Base_Exception ("ModelData_BIMModel::Root: index out of range");
    }
    return Impl<ModelData_BIMModelImpl>()->myRoots[theIndex];
}

void ModelData_BIMModel::Accept (ModelData_BIMVisitor& theVisitor) const
{
    const ModelData_BIMModelImpl* anImpl = Impl<ModelData_BIMModelImpl>();
    if (!anImpl) {
        return;
    }
    // The walk runs over a copy, because a visitor that calls AddRoot could otherwise reallocate
    // the vector during the loop. Roots added that way wait for the next Accept.
    const std::vector<ModelData_BIMBaseObject> aRoots = anImpl->myRoots;
    for (const ModelData_BIMBaseObject& aRoot : aRoots) {
        walk (aRoot, theVisitor);
    }
}

}
