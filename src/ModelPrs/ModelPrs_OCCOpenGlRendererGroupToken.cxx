/*
 * Keeps the aspects and array tokens that one structure holds for one group, and repeats changes
 * on the tokens of the same group in that structure's instancers. Because those tokens do the same
 * for their own instancers, a change travels down the whole chain. The work is done under the
 * structure's lock, which is recursive since the nested calls take it again. CopyAspects and
 * ShareArrays act on this token alone.
 */
#include <movri/ModelPrs_OCCOpenGlRendererGroupToken.hxx>

#include <movri/ModelPrs_OCCOpenGlRendererArrayToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererStructToken.hxx>

namespace movri {
namespace internal {

ModelPrs_OCCOpenGlRendererGroupToken::~ModelPrs_OCCOpenGlRendererGroupToken()
{
    release();
}

void ModelPrs_OCCOpenGlRendererGroupToken::Release()
{
    std::lock_guard<std::recursive_mutex> aLock (*myStruct->Lock());
    release();
}

void ModelPrs_OCCOpenGlRendererGroupToken::release()
{
    if (myStruct == nullptr) {
        return;
    }
    std::lock_guard<std::recursive_mutex> aLock (*myStruct->Lock());
    // The instancers let go first, so that ranges shared with this token are not held by them when
    // its own arrays are dropped below.
    for (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>& anInstancer : myStruct->Instancers()) {
        if (ModelPrs_OCCOpenGlRendererGroupToken* aSame = anInstancer->FindGroupToken (myGroup)) {
            aSame->Release();
        }
    }
    std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>> anArrays;
    // Swapping leaves myArrays empty while the array tokens are destroyed, newest first. A shared
    // array token survives until its last holder drops it.
    anArrays.swap (myArrays);
    while (!anArrays.empty()) {
        anArrays.pop_back();
    }
    myPrimitivesAspect.Nullify();
    myGroupAspect.Nullify();
}

// Sets the group aspect and uses it for the primitives too if they have none yet. A primitives
// aspect already set is kept.
void ModelPrs_OCCOpenGlRendererGroupToken::SetGroupAspect (const Handle(Graphic3d_Aspects)& theAspect)
{
    std::lock_guard<std::recursive_mutex> aLock (*myStruct->Lock());
    myGroupAspect = theAspect;
    if (myPrimitivesAspect.IsNull() && !theAspect.IsNull()) {
        myPrimitivesAspect = theAspect;
    }
    for (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>& anInstancer : myStruct->Instancers()) {
        if (ModelPrs_OCCOpenGlRendererGroupToken* aSame = anInstancer->FindGroupToken (myGroup)) {
            aSame->SetGroupAspect (theAspect);
        }
    }
}

void ModelPrs_OCCOpenGlRendererGroupToken::SetPrimitivesAspect (const Handle(Graphic3d_Aspects)& theAspect)
{
    std::lock_guard<std::recursive_mutex> aLock (*myStruct->Lock());
    myPrimitivesAspect = theAspect;
    // The mirror of SetGroupAspect: the first non-null aspect fills both fields, later ones change
    // just their own.
    if (myGroupAspect.IsNull() && !theAspect.IsNull()) {
        myGroupAspect = theAspect;
    }
    for (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>& anInstancer : myStruct->Instancers()) {
        if (ModelPrs_OCCOpenGlRendererGroupToken* aSame = anInstancer->FindGroupToken (myGroup)) {
            aSame->SetPrimitivesAspect (theAspect);
        }
    }
}

void ModelPrs_OCCOpenGlRendererGroupToken::AddArray (const std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>& theArray)
{
    if (!theArray) {
        return;
    }
    std::lock_guard<std::recursive_mutex> aLock (*myStruct->Lock());
    myArrays.push_back (theArray);
    for (const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken>& anInstancer : myStruct->Instancers()) {
        if (ModelPrs_OCCOpenGlRendererGroupToken* aSame = anInstancer->FindGroupToken (myGroup)) {
            // An instancer gets a duplicate made for its own token, not a second reference to this
            // array. Its AddArray then serves its own instancers.
            aSame->AddArray (theArray->Duplicate (*aSame));
        }
    }
}

// Takes no lock and informs no instancer: AddInstancer calls it on a token not yet registered,
// with the lock held.
void ModelPrs_OCCOpenGlRendererGroupToken::CopyAspects (const ModelPrs_OCCOpenGlRendererGroupToken& theSource)
{
    myGroupAspect      = theSource.myGroupAspect;
    myPrimitivesAspect = theSource.myPrimitivesAspect;
}

void ModelPrs_OCCOpenGlRendererGroupToken::ShareArrays (const ModelPrs_OCCOpenGlRendererGroupToken& theSource)
{
    // Both tokens now hold the same array tokens, so a range is given up when neither refers to
    // it.
    myArrays = theSource.myArrays;
}

}
}
