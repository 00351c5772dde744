/*
 * Stores a part's representations in fixed slots and answers queries by walking them in order:
 * BRep first, then the fine, medium and coarse polygonal levels. Single lookups stop at the first
 * filled slot that the mask or selector accepts, whereas a visit passes on each one accepted. Both
 * forms of Accept share one walk and differ only in the cancel test they hand to it.
 */
#include <movri/core/ModelData_PartImpl.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/ModelData_RepresentationSelector.hxx>

namespace movri {

namespace {

int polySlot (ModelData_RepresentationMask theLevel)
{
    switch (theLevel) {
        case ModelData_RM_FineLOD:   return 0;
        case ModelData_RM_MediumLOD: return 1;
        case ModelData_RM_CoarseLOD: return 2;
        default: break;
    }
    // A mask that combines levels matches no case and also ends here, because a mesh is stored
    // under exactly one level.
    throw Base_Exception ("ModelData_Part::AddRepresentation: the level must be one of the fine, medium or coarse levels");
}

}

ModelData_PartImpl::~ModelData_PartImpl() = default;

ModelData_TypeId ModelData_PartImpl::TypeId() const
{
    return ModelData_Part::GetTypeId();
}

void ModelData_PartImpl::SetBRepRepresentation (const ModelData_BRepRepresentation& theRepresentation)
{
    myBRep = theRepresentation;
}

void ModelData_PartImpl::SetPolyRepresentation (const ModelData_PolyRepresentation& theRepresentation,
                                                ModelData_RepresentationMask        theLevel)
{
    // The slot is worked out before anything is assigned, so a bad level throws and leaves the
    // stored meshes as they were.
    myPoly[polySlot (theLevel)] = theRepresentation;
}

ModelData_RepresentationMask ModelData_PartImpl::SlotMask (int theIndex)
{
    // The order must agree with SlotRepresentation and polySlot: slot 0 is the BRep, and slot i +
    // 1 belongs to myPoly[i]. The index is not checked.
    static const ModelData_RepresentationMask THE_SLOTS[NumberOfSlots] = {
        ModelData_RM_BRep, ModelData_RM_FineLOD, ModelData_RM_MediumLOD, ModelData_RM_CoarseLOD };
    return THE_SLOTS[theIndex];
}

ModelData_Representation ModelData_PartImpl::SlotRepresentation (int theIndex) const
{
    if (theIndex == 0) {
        return myBRep;
    }
    return myPoly[theIndex - 1];
}

ModelData_PolyRepresentation ModelData_PartImpl::PolyRepresentation (ModelData_RepresentationMask theMask) const
{
    for (int i = 0; i < 3; ++i) {
        // The first match is the finest one. With a mask of medium and coarse and only a coarse
        // mesh stored, i = 0 and i = 1 find null entries and i = 2 returns the mesh.
        if ((static_cast<int> (theMask) & static_cast<int> (SlotMask (i + 1))) != 0 && !myPoly[i].IsNull()) {
            return myPoly[i];
        }
    }
    return ModelData_PolyRepresentation();
}

ModelData_Representation ModelData_PartImpl::Representation (const ModelData_RepresentationSelector& theSelector) const
{
    for (int i = 0; i < NumberOfSlots; ++i) {
        ModelData_Representation aRep = SlotRepresentation (i);
        // The null test comes first so that the selector is asked only about slots that hold
        // something.
        if (!aRep.IsNull() && theSelector.IsSelected (SlotMask (i), aRep.Name())) {
            return aRep;
        }
    }
    return ModelData_Representation();
}

template <typename Cancel>
void ModelData_PartImpl::doAccept (ModelData_Part::RepresentationVisitor&  theVisitor,
                                   const ModelData_RepresentationSelector& theSelector,
                                   const Cancel&                          theCancel) const
{
    // Copies, so that a visitor that edits the part does not pull a representation from under the walk.
    const ModelData_BRepRepresentation aBRep = myBRep;
    if (!aBRep.IsNull() && theSelector.IsSelected (ModelData_RM_BRep, aBRep.Name())) {
        // Cancellation is looked at only when a visit is due, so a visit already running is not
        // interrupted.
        if (theCancel()) {
            return;
        }
        theVisitor.Visit (aBRep);
    }
    for (int i = 0; i < 3; ++i) {
        // Each level is read when the walk reaches it, so a mesh that a visitor stores in a later
        // level is seen in the same walk.
        const ModelData_PolyRepresentation aPoly = myPoly[i];
        if (!aPoly.IsNull() && theSelector.IsSelected (SlotMask (i + 1), aPoly.Name())) {
            if (theCancel()) {
                return;
            }
            theVisitor.Visit (aPoly);
        }
    }
}

void ModelData_PartImpl::Accept (ModelData_Part::RepresentationVisitor&  theVisitor,
                                 const ModelData_RepresentationSelector& theSelector) const
{
    // This test never cancels, so the whole walk runs.
    doAccept (theVisitor, theSelector, [] { return false; });
}

void ModelData_PartImpl::Accept (ModelData_Part::RepresentationVisitor&  theVisitor,
                                 const ModelData_RepresentationSelector& theSelector,
                                 const Base_ProgressStatus&             theStatus) const
{
    // The status is captured by reference and asked anew before each visit, so a cancel made
    // during one visit prevents the next.
    doAccept (theVisitor, theSelector, [&theStatus] { return theStatus.WasCanceled(); });
}

}
