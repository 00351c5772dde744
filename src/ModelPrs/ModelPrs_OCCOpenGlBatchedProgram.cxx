/*
 * Lets one array be drawn with many model matrices by swapping OCCT's standard shader program for
 * a variant that reads a matrix per vertex from a buffer texture. A Scope put around a draw finds
 * which standard program OCCT would choose, gets its variant and sets it on the aspect. Batched
 * makes one variant per standard program, shared by the whole process. A Memo, if given, remembers
 * the choice per set of inputs, along with the sampler units handed over and the matrix buffer
 * bound last.
 */
#include <movri/ModelPrs_OCCOpenGlBatchedProgram.hxx>

#include <movri/ModelPrs_OCCOpenGlPrimitiveArray.hxx>

#include <Graphic3d_ShaderAttribute.hxx>
#include <Graphic3d_ShaderObject.hxx>
#include <OpenGl_Aspects.hxx>
#include <OpenGl_Clipping.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_ShaderManager.hxx>
#include <OpenGl_ShaderProgram.hxx>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

namespace movri {
namespace internal {

// Both names are also written out in the shader text of THE_MATRIX_FUNCTION, so a change has to be
// made in both places.
const char* const ModelPrs_OCCOpenGlBatchedProgram::THE_MATRIX_ID_NAME = "occBatchMatrixId";
const char* const ModelPrs_OCCOpenGlBatchedProgram::THE_MATRICES_NAME  = "occBatchMatrices";

namespace {

//! Lowest GLSL version with texelFetch on a samplerBuffer and integer attributes.
constexpr int THE_MIN_GLSL_VERSION = 140;

// The id is the index of a texel, not of a matrix. The four columns of a matrix are four texels in
// a row, so in a tightly packed buffer the second matrix has id 4.
const char THE_MATRIX_FUNCTION[] =
    "in uint occBatchMatrixId;\n"
    "uniform samplerBuffer occBatchMatrices;\n"
    "mat4 occBatchMatrix()\n"
    "{\n"
    "  int anId = int (occBatchMatrixId);\n"
    "  return mat4 (texelFetch (occBatchMatrices, anId), texelFetch (occBatchMatrices, anId + 1),\n"
    "               texelFetch (occBatchMatrices, anId + 2), texelFetch (occBatchMatrices, anId + 3));\n"
    "}\n";

//! The main of a batched point program: the standard one, then a vertex
//! with the zero matrix goes beyond the far plane.
const char THE_POINTS_MAIN[] =
    "\nvoid main()\n"
    "{\n"
    "  occBatchedMain();\n"
    "  if (occBatchMatrix()[3][3] == 0.0) { gl_Position = vec4 (0.0, 0.0, 2.0, 1.0); }\n"
    "}\n";

void ReplaceAll (std::string& theText, const std::string& theWhat, const std::string& theBy)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // name is not replaced again without end. theWhat must not be empty.
    for (size_t aPos = theText.find (theWhat); aPos != std::string::npos; aPos = theText.find (theWhat, aPos + theBy.size())) {
        theText.replace (aPos, theWhat.size(), theBy);
    }
}

//! The header with a "#version" of at least THE_MIN_GLSL_VERSION.
std::string BatchedHeader (const std::string& theHeader)
{
    const size_t aPos = theHeader.find ("#version");
    if (aPos == std::string::npos) {
        return "#version " + std::to_string (THE_MIN_GLSL_VERSION) + "\n" + theHeader;
    }
    const size_t anEnd = theHeader.find ('\n', aPos);
    const std::string aLine = theHeader.substr (aPos, anEnd == std::string::npos ? std::string::npos : anEnd - aPos);
    // The 8 skips the word "#version" itself. "#version 120" gives 120 and is raised to 140, while
    // "#version 330 core" gives 330 and leaves the header as it is.
    const int aVersion = std::atoi (aLine.c_str() + 8);
    if (aVersion >= THE_MIN_GLSL_VERSION) {
        return theHeader;
    }
    std::string aHeader = theHeader;
    // Just the version line is exchanged; what stands before or after it in the header is kept.
    aHeader.replace (aPos, aLine.size(), "#version " + std::to_string (THE_MIN_GLSL_VERSION));
    return aHeader;
}

// Guards the map of programs in Batched and the variables that Scope pushes to a shared program.
std::mutex THE_PROGRAMS_LOCK;

}

Handle(Graphic3d_ShaderProgram) ModelPrs_OCCOpenGlBatchedProgram::Batched (const Handle(Graphic3d_ShaderProgram)& theStandard,
                                                                            bool theIsPoints)
{
    // The map is never emptied, so a variant lives until the process ends. Its keys are handles,
    // which keep the standard programs alive too, so an address cannot come back for a different
    // program.
    static std::map<Handle(Graphic3d_ShaderProgram), Handle(Graphic3d_ShaderProgram)> THE_PROGRAMS;
    std::lock_guard<std::mutex> aLock (THE_PROGRAMS_LOCK);
    // A new key makes a null entry, and the code below fills that same entry through the
    // reference. The lock must be held until then.
    Handle(Graphic3d_ShaderProgram)& aBatched = THE_PROGRAMS[theStandard];
    if (!aBatched.IsNull()) {
        return aBatched;
    }
    aBatched = new Graphic3d_ShaderProgram();
    // OCCT shares its GL programs by id, so the variant needs an id other than the standard
    // program's.
    aBatched->SetId (TCollection_AsciiString ("ModelPrs_Batched_") + theStandard->GetId());
    aBatched->SetHeader (BatchedHeader (theStandard->Header().ToCString()).c_str());
    // These settings shape the declarations OCCT puts in front of the sources. They have to equal
    // the standard program's, since its shader sources are reused.
    aBatched->SetNbLightsMax (theStandard->NbLightsMax());
    aBatched->SetNbShadowMaps (theStandard->NbShadowMaps());
    aBatched->SetNbClipPlanesMax (theStandard->NbClipPlanesMax());
    aBatched->SetNbFragmentOutputs (theStandard->NbFragmentOutputs());
    aBatched->SetAlphaTest (theStandard->HasAlphaTest());
    aBatched->SetOitOutput (theStandard->OitOutput());
    aBatched->SetPBR (theStandard->IsPBR());
    aBatched->SetTextureSetBits (theStandard->TextureSetBits());
    // This is a copy of the list, so the standard program does not get the extra attribute.
    Graphic3d_ShaderAttributeList anAttributes = theStandard->VertexAttributes();
    anAttributes.Append (new Graphic3d_ShaderAttribute (THE_MATRIX_ID_NAME, ModelPrs_OCCOpenGlPrimitiveArray::THE_MATRIX_ID_LOCATION));
    aBatched->SetVertexAttributes (anAttributes);
    for (Graphic3d_ShaderObjectList::Iterator anIter (theStandard->ShaderObjects()); anIter.More(); anIter.Next()) {
        const Handle(Graphic3d_ShaderObject)& aShader = anIter.Value();
        if (aShader->Type() != Graphic3d_TOS_VERTEX) {
            // The other stages do not change and are shared with the standard program.
            aBatched->AttachShader (aShader);
            continue;
        }
        std::string aSource = aShader->Source().ToCString();
        // The longer name first: it begins with the shorter one.
        ReplaceAll (aSource, "occModelWorldMatrixInverseTranspose", "occBatchMatrix()");
        // Both names now stand for the same matrix. Using it for normals as well keeps their
        // directions right for rotations, shifts and uniform scales.
        ReplaceAll (aSource, "occModelWorldMatrix", "occBatchMatrix()");
        // The function goes in front because GLSL wants it declared before use. The "#version"
        // line still comes first, as it is kept in the header and not in this source.
        aSource = std::string (THE_MATRIX_FUNCTION) + aSource;
        if (theIsPoints) {
            // Points are drawn vertex by vertex, not through the indices of
            // the ranges: a vertex of no visible range (zero matrix) must not
            // reach the screen, as a collapsed segment or triangle does not.
            ReplaceAll (aSource, "void main()", "void occBatchedMain()");
            // The new main calls the renamed one, so it has to follow it.
            aSource += THE_POINTS_MAIN;
        }
        aBatched->AttachShader (Graphic3d_ShaderObject::CreateFromSource (Graphic3d_TOS_VERTEX, aSource.c_str()));
    }
    return aBatched;
}

// Each input that can change OCCT's choice has to be compared here; if one were left out, two
// different choices would share one program.
bool ModelPrs_OCCOpenGlBatchedProgram::Memo::Key::operator== (const Key& theOther) const noexcept
{
    return Context == theOther.Context && Textures == theOther.Textures && Type == theOther.Type
        && ShadingModel == theOther.ShadingModel && AlphaMode == theOther.AlphaMode
        && InteriorStyle == theOther.InteriorStyle && LineType == theOther.LineType && Lights == theOther.Lights
        && Oit == theOther.Oit && NbClipping == theOther.NbClipping && IsCapping == theOther.IsCapping
        && HasVertColor == theOther.HasVertColor && HasEnvMap == theOther.HasEnvMap && HasMeshEdges == theOther.HasMeshEdges;
}

// A null result means that this set of inputs has not been met yet, and Scope then asks OCCT.
Handle(Graphic3d_ShaderProgram) ModelPrs_OCCOpenGlBatchedProgram::Memo::Find (const Key& theKey) const
{
    for (const auto& anEntry : myEntries) {
        if (anEntry.first == theKey) {
            return anEntry.second;
        }
    }
    return Handle(Graphic3d_ShaderProgram)();
}

// Answers true once per program until the next Clear. The pointers are only compared, and the map
// in Batched keeps the programs behind them alive.
bool ModelPrs_OCCOpenGlBatchedProgram::Memo::ToSetSampler (const Graphic3d_ShaderProgram* theProgram)
{
    if (std::find (mySamplersSet.begin(), mySamplersSet.end(), theProgram) != mySamplersSet.end()) {
        return false;
    }
    mySamplersSet.push_back (theProgram);
    return true;
}

// Forgets everything, so programs are looked up and sampler units handed over afresh.
void ModelPrs_OCCOpenGlBatchedProgram::Memo::Clear()
{
    myEntries.clear();
    mySamplersSet.clear();
    // Unbinding makes GL calls, so it is left out when the context is no longer valid; the handles
    // are dropped either way.
    if (!myBoundMatrices.IsNull() && !myBoundContext.IsNull() && myBoundContext->IsValid()) {
        myBoundMatrices->UnbindTexture (myBoundContext, myBoundUnit);
    }
    myBoundMatrices.Nullify();
    myBoundContext.Nullify();
}

void ModelPrs_OCCOpenGlBatchedProgram::Memo::BindMatrices (const Handle(OpenGl_Context)& theCtx,
                                                            const Handle(OpenGl_TextureBuffer)& theMatrices,
                                                            Graphic3d_TextureUnit theUnit)
{
    // Binding is skipped if buffer, context and unit are the same as last time. This holds as long
    // as nothing else binds a texture to that unit in between; Clear makes the next call bind
    // again.
    if (theMatrices == myBoundMatrices && theCtx == myBoundContext && theUnit == myBoundUnit) {
        return;
    }
    theMatrices->BindTexture (theCtx, theUnit);
    myBoundMatrices = theMatrices;
    myBoundContext  = theCtx;
    myBoundUnit     = theUnit;
}

void ModelPrs_OCCOpenGlBatchedProgram::Memo::Add (const Key& theKey, const Handle(Graphic3d_ShaderProgram)& theProgram)
{
    // Duplicates are not looked for: Scope adds a key after Find has missed it, and Find would
    // return the first entry anyway.
    myEntries.emplace_back (theKey, theProgram);
}

ModelPrs_OCCOpenGlBatchedProgram::Scope::Scope (const Handle(OpenGl_Workspace)& theWorkspace, Graphic3d_TypeOfPrimitiveArray theType,
                                                bool theHasNormals, bool theHasColors,
                                                const std::function<bool (const OpenGl_Aspects*)>& theIsOwn,
                                                Memo* theMemo)
{
    // With false, the aspects are applied without binding their textures.
    const OpenGl_Aspects* anAspects = theWorkspace->ApplyAspects (false);
    const Handle(OpenGl_Context)& aCtx = theWorkspace->GetGlContext();
    // Without an aspect there is nothing to put a program on; the constructor leaves before
    // myIsReady is set to true.
    if (anAspects == nullptr || anAspects->Aspect().IsNull()) {
        return;
    }
    const Handle(Graphic3d_Aspects)& anAspect = anAspects->Aspect();
    const Handle(OpenGl_ShaderManager)& aManager = aCtx->ShaderManager();
    // A highlighted array is drawn in the highlight's colour, so its vertex colours do not count.
    const bool hasVertColor = theHasColors && !theWorkspace->ToHighlight();
    // The inputs of OCCT's choice of a standard program, as the array's draw
    // would make it without a program of the aspect's.
    Memo::Key aKey {};
    aKey.Context      = aCtx.get();
    aKey.Type         = static_cast<int> (theType);
    aKey.HasVertColor = hasVertColor;
    aKey.Lights       = aManager->LightSourceState().Index();
    aKey.Oit          = aManager->OitState().Index();
    aKey.NbClipping   = aCtx->Clipping().NbClippingOrCappingOn();
    aKey.IsCapping    = aCtx->Clipping().IsCappingOn();
    // Each branch fills in just the inputs that matter for its type. The others keep the zero from
    // the braces above, so they cannot make two equal choices look different.
    if (theType == Graphic3d_TOPA_SEGMENTS) {
        aKey.ShadingModel = static_cast<int> (aManager->ChooseLineShadingModel (anAspects->ShadingModel(), theHasNormals));
        aKey.LineType     = static_cast<int> (anAspect->LineType());
        aKey.AlphaMode    = static_cast<int> (Graphic3d_AlphaMode_Opaque);
    } else if (theType == Graphic3d_TOPA_POINTS) {
        // The marker's sprite is the texture set that the draw binds.
        aKey.Textures     = theWorkspace->TextureSet().get();
        aKey.ShadingModel = static_cast<int> (aManager->ChooseMarkerShadingModel (anAspects->ShadingModel(), theHasNormals));
        aKey.AlphaMode    = static_cast<int> (Graphic3d_AlphaMode_Opaque);
    } else {
        const Handle(OpenGl_TextureSet)& aTextures = theWorkspace->TextureSet();
        aKey.Textures      = aTextures.get();
        aKey.HasEnvMap     = !aTextures.IsNull() && aTextures == theWorkspace->EnvironmentTexture();
        // Edges drawn within the face program need the geometry stage, so they count for solid
        // edge lines, where that stage exists and polygon mode is not used instead.
        aKey.HasMeshEdges  = anAspect->ToDrawEdges() && anAspect->EdgeLineType() == Aspect_TOL_SOLID
                          && aCtx->hasGeometryStage != OpenGl_FeatureNotAvailable && !aCtx->caps->usePolygonMode;
        aKey.ShadingModel  = static_cast<int> (aManager->ChooseFaceShadingModel (anAspects->ShadingModel(), theHasNormals));
        aKey.AlphaMode     = static_cast<int> (aManager->MaterialState().HasAlphaCutoff() ? Graphic3d_AlphaMode_Mask
                                                                                         : Graphic3d_AlphaMode_Opaque);
        // The interior style affects the program only together with mesh edges. Otherwise it is
        // fixed to solid, so faces that differ in style alone share one entry.
        aKey.InteriorStyle = static_cast<int> (aKey.HasMeshEdges ? anAspect->InteriorStyle() : Aspect_IS_SOLID);
    }
    Handle(Graphic3d_ShaderProgram) aBatched = theMemo != nullptr ? theMemo->Find (aKey) : Handle(Graphic3d_ShaderProgram)();
    if (aBatched.IsNull()) {
        // Passing a null program makes OCCT choose its standard one. The bind is done just to
        // learn which program that is.
        const Handle(OpenGl_ShaderProgram) aNone;
        if (theType == Graphic3d_TOPA_SEGMENTS) {
            aManager->BindLineProgram (Handle(OpenGl_TextureSet)(), static_cast<Aspect_TypeOfLine> (aKey.LineType),
                                       static_cast<Graphic3d_TypeOfShadingModel> (aKey.ShadingModel),
                                       Graphic3d_AlphaMode_Opaque, hasVertColor, aNone);
        } else if (theType == Graphic3d_TOPA_POINTS) {
            aManager->BindMarkerProgram (theWorkspace->TextureSet(), static_cast<Graphic3d_TypeOfShadingModel> (aKey.ShadingModel),
                                         Graphic3d_AlphaMode_Opaque, hasVertColor, aNone);
        } else {
            aManager->BindFaceProgram (theWorkspace->TextureSet(), static_cast<Graphic3d_TypeOfShadingModel> (aKey.ShadingModel),
                                       static_cast<Graphic3d_AlphaMode> (aKey.AlphaMode),
                                       static_cast<Aspect_InteriorStyle> (aKey.InteriorStyle),
                                       hasVertColor, aKey.HasEnvMap, aKey.HasMeshEdges, aNone);
        }
        const Handle(OpenGl_ShaderProgram)& aStandard = aCtx->ActiveProgram();
        // If no usable program became active, nothing is remembered, so the next draw asks again.
        if (aStandard.IsNull() || aStandard->Proxy().IsNull()) {
            return;
        }
        // Points need the variant with the extra main, which hides vertices with a zero matrix.
        aBatched = Batched (aStandard->Proxy(), theType == Graphic3d_TOPA_POINTS);
        if (theMemo != nullptr) {
            theMemo->Add (aKey, aBatched);
        }
    }
    // Set before the early return below, because a program that is already in place is ready as
    // well.
    myIsReady = true;
    // OCCT applies a program's variables at its next bind and then forgets
    // them; a program made again (after its last user let it go) needs its
    // sampler unit once more. Handing it over before every array would cost
    // an allocation and a sampler change in the driver per draw call.
    if (theMemo == nullptr || theMemo->ToSetSampler (aBatched.get())) {
        std::lock_guard<std::mutex> aLock (THE_PROGRAMS_LOCK);
        // A value still waiting for the next bind is not pushed a second time.
        if (aBatched->Variables().IsEmpty()) {
            aBatched->PushVariableInt (THE_MATRICES_NAME, ModelPrs_OCCOpenGlPrimitiveArray::THE_MATRIX_TEXTURE_UNIT);
        }
    }
    // With the variant already on the aspect there is nothing to synchronize here and nothing to
    // restore later.
    if (anAspect->ShaderProgram() == aBatched) {
        return;
    }
    OpenGl_Aspects* aChanged = const_cast<OpenGl_Aspects*> (anAspects);
    // Aspects that theIsOwn accepts keep the variant between draws. For others the former program
    // is noted first, since the next step overwrites it.
    if (!theIsOwn (anAspects)) {
        myForeign        = aChanged;
        myForeignProgram = anAspect->ShaderProgram();
    }
    anAspect->SetShaderProgram (aBatched);
    // The OpenGl_Aspects must be told of the change, as it keeps resources made from the aspect's
    // earlier program.
    aChanged->SynchronizeAspects();
}

// Puts back the former program, which may be null, on an aspect that is not the caller's own. The
// Scope must therefore last until the draw is done, and the aspects must outlive the Scope, which
// holds a plain pointer to them.
ModelPrs_OCCOpenGlBatchedProgram::Scope::~Scope()
{
    if (myForeign != nullptr) {
        myForeign->Aspect()->SetShaderProgram (myForeignProgram);
        myForeign->SynchronizeAspects();
    }
}

}
}
