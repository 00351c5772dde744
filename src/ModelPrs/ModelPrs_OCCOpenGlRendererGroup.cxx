/*
 * Builds and draws one OpenGL group whose elements alternate between copied aspects and merged
 * primitive arrays. AddArray finds or appends an aspect node and yields an array with room for the
 * requested ranges; the ranges themselves are placed in that array afterwards, as PlaceCopy does.
 * An array taken out by MoveToEmptied leaves the element list for myEmptied, where AddArray may
 * pick it up again until Render, Release or the destructor destroys it. myOriginals ties each
 * aspect element made by appendAspect to the aspect it was copied from, and aspects are compared
 * through it.
 */
#include <movri/ModelPrs_OCCOpenGlRendererGroup.hxx>

#include <movri/ModelPrs_OCCOpenGlPrimitiveArray.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererArrayToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererMatrixToken.hxx>

#include <OpenGl_Aspects.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <OpenGl_Structure.hxx>
#include <OpenGl_Workspace.hxx>

#include <typeinfo>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlRendererGroup, OpenGl_Group)

ModelPrs_OCCOpenGlRendererGroup::ModelPrs_OCCOpenGlRendererGroup (const Handle(Graphic3d_Structure)& theHost,
                                                                  const ModelPrs_OCCOpenGlRendererGroupKey& theKey)
    : OpenGl_Group (theHost),
      myKind (theKey.Kind),
      myIsHighlight (theKey.Highlight),
      myStyle (theKey.Style)
{
    SetClosed (theKey.Closed);
    SetGroupPrimitivesAspect (theKey.Aspect);
}

// Emptied arrays are no longer in the element list, so the base class cannot reach them and they
// are deleted here, with no context at hand.
ModelPrs_OCCOpenGlRendererGroup::~ModelPrs_OCCOpenGlRendererGroup()
{
    destroyEmptied (nullptr);
}

// Releases the GL side of each emptied array before deleting the object, and takes it off the
// count. It is const because Render calls it.
void ModelPrs_OCCOpenGlRendererGroup::destroyEmptied (OpenGl_Context* theCtx) const
{
    for (ModelPrs_OCCOpenGlPrimitiveArray* anArray : myEmptied) {
        anArray->Release (theCtx);
        delete anArray;
        --myNbArrays;
    }
    myEmptied.clear();
}

// Returns an array able to take the given numbers of indices and vertices, or null without
// attributes or a matrix buffer. It tries arrays in the element list first, then emptied ones, and
// creates a new one last. The group keeps ownership of the result.
ModelPrs_OCCOpenGlPrimitiveArray* ModelPrs_OCCOpenGlRendererGroup::AddArray (
    const Handle(Graphic3d_Aspects)& theAspect, const Handle(ModelPrs_OCCOpenGlMatrixBuffer)& theMatrices,
    Graphic3d_TypeOfPrimitiveArray theType, const Handle(Graphic3d_IndexBuffer)& theIndices,
    const Handle(Graphic3d_Buffer)& theAttribs, int theNbIndices, int theNbVertices)
{
    (void) theIndices;
    if (theAttribs.IsNull() || theMatrices.IsNull()) {
        return nullptr;
    }
    // An empty list starts with the group's own aspect, so a request carrying an equal aspect
    // finds this node and adds no second one.
    if (myFirst == nullptr) {
        appendAspect (Aspects());
    }
    OpenGl_ElementNode* anAspectNode = nullptr;
    for (OpenGl_ElementNode* aNode = myFirst; aNode != nullptr && anAspectNode == nullptr; aNode = aNode->next) {
        // Elements that are not aspects have no original and are passed over. The comparison is by
        // value, so two separate but equal aspect objects share one node.
        const Handle(Graphic3d_Aspects) anOriginal = originalOf (aNode->elem);
        if (!anOriginal.IsNull() && !theAspect.IsNull() && anOriginal->IsEqual (*theAspect)) {
            anAspectNode = aNode;
        }
    }
    if (anAspectNode == nullptr) {
        appendAspect (theAspect);
        anAspectNode = myLast;
    }
    for (OpenGl_ElementNode* aNode = anAspectNode->next; aNode != nullptr; aNode = aNode->next) {
        ModelPrs_OCCOpenGlPrimitiveArray* anArray = dynamic_cast<ModelPrs_OCCOpenGlPrimitiveArray*> (aNode->elem);
        if (anArray != nullptr && anArray->IsCompatible (theType, theMatrices, theAttribs)
            && anArray->FindFreeRange (theNbIndices, theNbVertices)) {
            return anArray;
        }
    }

    ModelPrs_OCCOpenGlPrimitiveArray* aTaken = nullptr;
    // The most recently emptied arrays are tried first. Reuse leaves myNbArrays alone, because
    // MoveToEmptied did not lower it.
    for (auto anIter = myEmptied.rbegin(); anIter != myEmptied.rend(); ++anIter) {
        if ((*anIter)->IsCompatible (theType, theMatrices, theAttribs)
            && (*anIter)->FindFreeRange (theNbIndices, theNbVertices)) {
            aTaken = *anIter;
            // A reverse iterator's base() lies one element further on, hence the std::next. With
            // three entries and a match at index 1, anIter.base() points to index 2 and std::next
            // (anIter).base() to index 1, the one to erase.
            myEmptied.erase (std::next (anIter).base());
            break;
        }
    }
    if (aTaken == nullptr) {
        const OpenGl_GraphicDriver* aDriver = GlStruct() != nullptr ? GlStruct()->GlDriver() : nullptr;
        // The context handle stays null when the group has no structure or the structure has no
        // driver.
        const Handle(OpenGl_Context) aCtx = aDriver != nullptr ? aDriver->GetSharedContext() : Handle(OpenGl_Context)();
        aTaken = new ModelPrs_OCCOpenGlPrimitiveArray (this, aDriver, aCtx, theType, theMatrices, theAttribs,
                                                       theNbIndices, theNbVertices);
        ++myNbArrays;
    }
    // Elements are drawn in list order under the latest aspect before them, so the array goes
    // directly behind its aspect node. From A1, X, A2, adding N for A1 gives A1, N, X, A2. If the
    // aspect node was the last one, myLast has to move on, or the next appended element would cut
    // the array off.
    OpenGl_ElementNode* aNode = new OpenGl_ElementNode();
    aNode->elem = aTaken;
    aNode->next = anAspectNode->next;
    anAspectNode->next = aNode;
    if (myLast == anAspectNode) {
        myLast = aNode;
    }
    return aTaken;
}

// Merges several placed arrays into one range of this group, drawn with the group's own aspect and
// the given matrix. Sources of 36 and 12 indices with 24 and 8 vertices ask for one range of 48
// indices and 32 vertices. The primitive type and attributes come from the first source alone, so
// the sources need matching layouts. The source pointers must not be null.
std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken> ModelPrs_OCCOpenGlRendererGroup::PlaceCopy (
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken>& theMatrix,
    const std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>>& theSources)
{
    int aNbIndices = 0;
    int aNbVertices = 0;
    for (const std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>& aSource : theSources) {
        aNbIndices  += aSource->NbIndices();
        aNbVertices += aSource->NbVertices();
    }
    if (theSources.empty() || !theMatrix || theSources.front()->Array() == nullptr) {
        return std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>();
    }
    const ModelPrs_OCCOpenGlPrimitiveArray* aShape = theSources.front()->Array();
    ModelPrs_OCCOpenGlPrimitiveArray* anArray =
        AddArray (Aspects(), theMatrix->Buffer(), aShape->PrimitiveType(), aShape->Indices(), aShape->Attributes(),
                  aNbIndices, aNbVertices);
    if (anArray == nullptr) {
        return std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>();
    }
    std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken> aToken = anArray->PlaceArray (theMatrix, aNbIndices, aNbVertices);
    // Placing may yield no token; the caller then gets null and nothing is filled in.
    if (aToken) {
        aToken->FillFrom (theSources);
    }
    return aToken;
}

// Walks the list up to the array and returns the original of the last aspect passed on the way,
// which is the one it is drawn with. The result is null if no aspect precedes it.
Handle(Graphic3d_Aspects) ModelPrs_OCCOpenGlRendererGroup::AspectOf (const ModelPrs_OCCOpenGlPrimitiveArray* theArray) const
{
    Handle(Graphic3d_Aspects) anAspect;
    for (OpenGl_ElementNode* aNode = myFirst; aNode != nullptr; aNode = aNode->next) {
        if (aNode->elem == theArray) {
            break;
        }
        const Handle(Graphic3d_Aspects) anOriginal = originalOf (aNode->elem);
        if (!anOriginal.IsNull()) {
            anAspect = anOriginal;
        }
    }
    return anAspect;
}

void ModelPrs_OCCOpenGlRendererGroup::appendAspect (const Handle(Graphic3d_Aspects)& theAspect)
{
    // The group draws with a copy: the batched drawing gives it a program of
    // its own, which must not reach the presentations sharing the original.
    Handle(Graphic3d_Aspects) aCopy = new Graphic3d_Aspects (*theAspect);
    SetPrimitivesAspect (aCopy);
    // SetPrimitivesAspect has just appended its element, so myLast is the node of the new copy.
    // Its address becomes the key for finding the original.
    myOriginals.emplace_back (myLast->elem, theAspect);
}

Handle(Graphic3d_Aspects) ModelPrs_OCCOpenGlRendererGroup::originalOf (const OpenGl_Element* theElement) const
{
    for (const auto& anEntry : myOriginals) {
        if (anEntry.first == theElement) {
            return anEntry.second;
        }
    }
    return Handle(Graphic3d_Aspects)();
}

// Unlinks the array and hands its ownership to myEmptied. The GL resources stay until a call that
// has a context, usually the next Render. An array that is not in the list is left alone.
void ModelPrs_OCCOpenGlRendererGroup::MoveToEmptied (ModelPrs_OCCOpenGlPrimitiveArray* theArray)
{
    OpenGl_ElementNode* aPrev = nullptr;
    for (OpenGl_ElementNode* aNode = myFirst; aNode != nullptr; aPrev = aNode, aNode = aNode->next) {
        if (aNode->elem != theArray) {
            continue;
        }
        (aPrev == nullptr ? myFirst : aPrev->next) = aNode->next;
        // When the last node goes, its predecessor becomes the end of the list, or null if it was
        // the sole node.
        if (myLast == aNode) {
            myLast = aPrev;
        }
        // Just the list node is deleted; the array lives on in myEmptied.
        delete aNode;
        myEmptied.push_back (theArray);
        return;
    }
}

// Recognises by address the aspect elements made by appendAspect. The aspect set on the group as a
// whole in the constructor is not recorded there.
bool ModelPrs_OCCOpenGlRendererGroup::OwnsAspects (const OpenGl_Aspects* theAspects) const
{
    return !originalOf (theAspects).IsNull();
}

bool ModelPrs_OCCOpenGlRendererGroup::HasDrawnArrays() const
{
    // Asked per group and frame: the elements are aspects and merged arrays
    // (of this very class), told apart by their type alone.
    for (OpenGl_ElementNode* aNode = myFirst; aNode != nullptr; aNode = aNode->next) {
        // The null test comes first because typeid on a dereferenced null pointer throws. The
        // exact type match makes the static_cast valid without a dynamic_cast for each element.
        if (aNode->elem != nullptr && typeid (*aNode->elem) == typeid (ModelPrs_OCCOpenGlPrimitiveArray)
            && !static_cast<const ModelPrs_OCCOpenGlPrimitiveArray*> (aNode->elem)->IsEmpty()) {
            return true;
        }
    }
    return false;
}

void ModelPrs_OCCOpenGlRendererGroup::Render (const Handle(OpenGl_Workspace)& theWorkspace) const
{
    // A context is available here, so emptied arrays are destroyed now, even when nothing is left
    // to draw.
    destroyEmptied (theWorkspace->GetGlContext().get());
    if (!HasDrawnArrays()) {
        return;
    }
    // Each merged array switches its aspects to the batched programs (Render of the array).
    if (myStyle.IsNull()) {
        OpenGl_Group::Render (theWorkspace);
        return;
    }
    // The workspace is shared with whatever is drawn next, so its highlight style is put back
    // after this group.
    const Handle(Graphic3d_PresentationAttributes) aPrevious = theWorkspace->HighlightStyle();
    theWorkspace->SetHighlightStyle (myStyle);
    OpenGl_Group::Render (theWorkspace);
    theWorkspace->SetHighlightStyle (aPrevious);
}

void ModelPrs_OCCOpenGlRendererGroup::Clear (const Standard_Boolean theToUpdateStructureMgr)
{
    // The base call disposes of the arrays in the element list, so the count is cut to those held
    // in myEmptied.
    myNbArrays = static_cast<int> (myEmptied.size());
    OpenGl_Group::Clear (theToUpdateStructureMgr);
    // The keys are addresses of elements that are gone by now. A later element allocated at the
    // same address would otherwise be taken for an old aspect.
    myOriginals.clear();
}

void ModelPrs_OCCOpenGlRendererGroup::Release (const Handle(OpenGl_Context)& theCtx)
{
    // The emptied arrays go first, since destroyEmptied lowers the counter that the next line sets
    // to zero.
    destroyEmptied (theCtx.get());
    myNbArrays = 0;
    OpenGl_Group::Release (theCtx);
    myOriginals.clear();
}

}
}
