/*
 * Sorts the primitives of one group between the renderer's merged arrays and OCCT's own elements.
 * AddPrimitiveArray first tries place(), which copies the array into a range recorded in the group
 * token; a refused array becomes an OCCT element and raises myNbPlain. That count and the weak
 * token reference decide in Render whether OCCT has to draw the group. Aspects have to be set
 * before the arrays they apply to, because place() reads them from the token.
 */
#include "ModelPrs_OCCOpenGlProxyGroup.hxx"

#include <movri/ModelPrs_OCCOpenGlPrimitiveArray.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererArrayToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererCStructure.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererGroupToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererMatrixToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererStructToken.hxx>

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_AspectMarker3d.hxx>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlProxyGroup, OpenGl_Group)

ModelPrs_OCCOpenGlProxyGroup::ModelPrs_OCCOpenGlProxyGroup (const Handle(Graphic3d_Structure)& theStruct)
    : OpenGl_Group (theStruct)
{}

ModelPrs_OCCOpenGlProxyGroup::~ModelPrs_OCCOpenGlProxyGroup()
{
    if (std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken> aToken = myToken.lock()) {
        aToken->Release();
    }
    // Qualified so that this class's Release, which would release the token again, is not run.
    OpenGl_Group::Release (Handle(OpenGl_Context)());
}

// Finds the renderer group, then its merged array, then a range for this source, and fills it.
// Each refusal returns before anything is recorded in the group token, so the caller can safely
// make an OCCT element instead.
bool ModelPrs_OCCOpenGlProxyGroup::place (Graphic3d_TypeOfPrimitiveArray theType,
                                          const Handle(Graphic3d_IndexBuffer)& theIndices,
                                          const Handle(Graphic3d_Buffer)& theAttribs)
{
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken> aToken = myToken.lock();
    if (!aToken) {
        return false;
    }
    ModelPrs_OCCOpenGlRendererStructToken* aStruct = aToken->StructToken();
    std::lock_guard<std::recursive_mutex> aLock (*aStruct->Lock());
    // The struct token has no matrix until a display mode has been chosen, and only interleaved
    // vertex data is taken.
    if (!aStruct->Matrix() || aStruct->Renderer() == nullptr || theAttribs.IsNull() || !theAttribs->IsInterleaved()) {
        return false;
    }
    const Handle(Graphic3d_Aspects)& aPrimitives = aToken->PrimitivesAspect();
    // Type and current aspect must agree: triangles under a line aspect are refused. With no
    // aspect set, each DownCast gives null and nothing is accepted.
    const bool isAccepted =
        (theType == Graphic3d_TOPA_SEGMENTS && !Handle(Graphic3d_AspectLine3d)::DownCast (aPrimitives).IsNull())
        || (theType == Graphic3d_TOPA_TRIANGLES && !Handle(Graphic3d_AspectFillArea3d)::DownCast (aPrimitives).IsNull())
        || (theType == Graphic3d_TOPA_POINTS && !Handle(Graphic3d_AspectMarker3d)::DownCast (aPrimitives).IsNull());
    if (!isAccepted) {
        return false;
    }
    const int aNbVertices = theAttribs->NbElements;
    // A source without indices is given the indices of its vertices in order.
    const int aNbIndices = theIndices.IsNull() ? aNbVertices : theIndices->NbElements;
    // Arrays with equal kind, group aspect and closed flag are looked up under the same key and so
    // share a renderer group.
    ModelPrs_OCCOpenGlRendererGroupKey aKey;
    aKey.Kind   = aStruct->Kind();
    aKey.Aspect = aToken->GroupAspect();
    aKey.Closed = IsClosed();
    Handle(ModelPrs_OCCOpenGlRendererGroup) aGroup = aStruct->Renderer()->FindOrCreateGroup (aKey);
    ModelPrs_OCCOpenGlPrimitiveArray* anArray = aGroup->AddArray (aPrimitives, aStruct->Matrix()->Buffer(), theType,
                                                                  theIndices, theAttribs, aNbIndices, aNbVertices);
    if (anArray == nullptr) {
        return false;
    }
    // Reserves room for the whole source: a quad of two triangles with 4 vertices and 6 indices
    // asks for 6 and 4, the same quad as 6 unindexed vertices for 6 and 6.
    std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken> aRange = anArray->PlaceArray (aStruct->Matrix(), aNbIndices, aNbVertices);
    if (!aRange) {
        return false;
    }
    aRange->Fill (theIndices, theAttribs, 0, aNbIndices, 0, aNbVertices, 0, 0);
    // Recorded only once filled. The local reference ends with this method, and Clear and Release
    // reach the range through the group token.
    aToken->AddArray (aRange);
    return true;
}

void ModelPrs_OCCOpenGlProxyGroup::AddPrimitiveArray (const Graphic3d_TypeOfPrimitiveArray theType,
                                                      const Handle(Graphic3d_IndexBuffer)& theIndices,
                                                      const Handle(Graphic3d_Buffer)& theAttribs,
                                                      const Handle(Graphic3d_BoundBuffer)& theBounds,
                                                      const Standard_Boolean theToEvalMinMax)
{
    // An empty array goes only to the base bookkeeping and is not counted, so it cannot make the
    // group look plain. Null indices are valid; an index buffer with no elements is not.
    if (theAttribs.IsNull() || theAttribs->NbElements < 1 || (!theIndices.IsNull() && theIndices->NbElements < 1)) {
        Graphic3d_Group::AddPrimitiveArray (theType, theIndices, theAttribs, theBounds, theToEvalMinMax);
        return;
    }
    if (!myToken.expired() && place (theType, theIndices, theAttribs)) {
        // OCCT's bookkeeping only (bounds, structure update): no element is made.
        Graphic3d_Group::AddPrimitiveArray (theType, theIndices, theAttribs, theBounds, theToEvalMinMax);
        return;
    }
    // Polylines, strips, points under another aspect than a marker one and
    // anything else the renderer does not take are drawn the plain way.
    OpenGl_Group::AddPrimitiveArray (theType, theIndices, theAttribs, theBounds, theToEvalMinMax);
    // One placed triangle array and one polyline give a count of 1, enough for HasPlainElements to
    // have the structure drawn by OCCT too.
    ++myNbPlain;
}

void ModelPrs_OCCOpenGlProxyGroup::AddText (const Handle(Graphic3d_Text)& theTextParams, const Standard_Boolean theToEvalMinMax)
{
    OpenGl_Group::AddText (theTextParams, theToEvalMinMax);
    ++myNbPlain;
}

// OCCT keeps the aspect for the elements it draws; the token's copy becomes part of the renderer
// group key for arrays added afterwards.
void ModelPrs_OCCOpenGlProxyGroup::SetGroupPrimitivesAspect (const Handle(Graphic3d_Aspects)& theAspect)
{
    OpenGl_Group::SetGroupPrimitivesAspect (theAspect);
    if (std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken> aToken = myToken.lock()) {
        aToken->SetGroupAspect (theAspect);
    }
}

// The aspect's type decides which arrays place() accepts next. The plain count is unchanged, since
// an aspect alone draws nothing.
void ModelPrs_OCCOpenGlProxyGroup::SetPrimitivesAspect (const Handle(Graphic3d_Aspects)& theAspect)
{
    OpenGl_Group::SetPrimitivesAspect (theAspect);
    if (std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken> aToken = myToken.lock()) {
        aToken->SetPrimitivesAspect (theAspect);
    }
}

// Gives up the placed ranges and resets the count, but keeps the token reference, so arrays added
// later can be placed again while the token lives.
void ModelPrs_OCCOpenGlProxyGroup::Clear (const Standard_Boolean theToUpdateStructureMgr)
{
    if (std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken> aToken = myToken.lock()) {
        aToken->Release();
    }
    myNbPlain = 0;
    OpenGl_Group::Clear (theToUpdateStructureMgr);
}

void ModelPrs_OCCOpenGlProxyGroup::Release (const Handle(OpenGl_Context)& theGlCtx)
{
    if (std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken> aToken = myToken.lock()) {
        aToken->Release();
    }
    myNbPlain = 0;
    OpenGl_Group::Release (theGlCtx);
}

void ModelPrs_OCCOpenGlProxyGroup::Render (const Handle(OpenGl_Workspace)& theWorkspace) const
{
    // The placed ranges are drawn by the renderer structure; what is left here
    // are OCCT's own elements.
    if (!myToken.expired() && myNbPlain == 0) {
        return;
    }
    OpenGl_Group::Render (theWorkspace);
}

}
}
