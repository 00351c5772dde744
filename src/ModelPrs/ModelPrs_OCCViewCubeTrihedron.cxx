/*
 * Draws three coloured axis lines from one common origin and a letter past the end of each. The
 * constructor only stores the origin and the length; the first Render that is not hidden calls
 * Build, which fills one polyline array per axis and sets the letters' text, place and size. The
 * arrays alone decide whether the trihedron counts as built, so Release, by dropping them, makes
 * the next visible Render set up lines and letters again.
 */
#include "ModelPrs_OCCViewCubeTrihedron.hxx"

#include "ModelPrs_OCCViewCubeHelper.hxx"

#include <movri/core/ModelData_Color.hxx>

#include <Graphic3d_ArrayOfPolylines.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <OpenGl_Workspace.hxx>

namespace movri {
namespace internal {

namespace {

//! The axis lines' width, in pixels.
const Standard_ShortReal THE_LINE_WIDTH = 3.f;
//! The letters' height when built, and the height at or below which they are not drawn.
const Standard_Integer THE_LABEL_HEIGHT = 10;
const Standard_ShortReal THE_MIN_LABEL_HEIGHT = 2.f;
//! How far beyond the origin the letters stand, in axis lengths.
const double THE_LABEL_DISTANCE = 1.1;

//! The line aspects of one axis: its fixed colour (sRGB, alpha not used) and width 3.
class TrihedronLineAspect : public OpenGl_Aspects
{
public:
    // Quantity_Color takes channels from 0 to 1 and nothing clamps them here; the fixed tints of
    // 0.6 and 1 keep to that range.
    explicit TrihedronLineAspect (const ModelData_Color& theColor)
    {
        Aspect()->SetColor (Quantity_Color (theColor.R(), theColor.G(), theColor.B(), Quantity_TOC_sRGB));
        Aspect()->SetLineWidth (THE_LINE_WIDTH);
    }
};

//! The axes' tints, which do not follow the style: full red, green or blue
//! over this much of the two others.
const float THE_AXIS_TINT = 0.6f;

// theAxis is 0, 1 or 2 and picks the channel raised to full: axis 1 gives (0.6, 1, 0.6), a light
// green.
ModelData_Color AxisColor (int theAxis)
{
    ModelData_Color aColor (THE_AXIS_TINT, THE_AXIS_TINT, THE_AXIS_TINT, 0.f);
    aColor.SetValue (theAxis, 1.f);
    return aColor;
}

}

ModelPrs_OCCViewCubeTrihedron::ModelPrs_OCCViewCubeTrihedron (const gp_XYZ& theOrigin, double theAxisLength)
    : myOrigin (theOrigin),
      myAxisLength (theAxisLength)
{
}

ModelPrs_OCCViewCubeTrihedron::~ModelPrs_OCCViewCubeTrihedron() = default;

void ModelPrs_OCCViewCubeTrihedron::Build (const Handle(OpenGl_Workspace)& theWorkspace)
{
    const Handle(OpenGl_Context)& aCtx = theWorkspace->GetGlContext();
    std::shared_ptr<OpenGl_PrimitiveArray>* anArrays[3] = { &myXArray, &myYArray, &myZArray };
    ModelPrs_OpenGlText* aLabels[3] = { &myXLabel, &myYLabel, &myZLabel };
    const char* const aLetters[3] = { "X", "Y", "Z" };
    for (int anAxis = 0; anAxis < 3; ++anAxis) {
        *anArrays[anAxis] = std::make_shared<OpenGl_PrimitiveArray> (nullptr, Graphic3d_TOPA_POLYLINES, Handle(Graphic3d_IndexBuffer)(),
                                                                     Handle(Graphic3d_Buffer)(), Handle(Graphic3d_BoundBuffer)());
    }
    for (int anAxis = 0; anAxis < 3; ++anAxis) {
        // Two vertices without bounds or edges make a single unindexed segment, hence the null
        // index buffer and bounds below.
        Handle(Graphic3d_ArrayOfPolylines) aLine = new Graphic3d_ArrayOfPolylines (2, 0, 0, Graphic3d_ArrayFlags_None);
        gp_XYZ anEnd = myOrigin;
        // gp_XYZ counts coordinates from 1, the loop from 0. Only this axis's coordinate moves:
        // from origin (0, 0, 0) with length 2, the Y line ends at (0, 2, 0) and its letter stands
        // at (0, 2.2, 0).
        anEnd.SetCoord (anAxis + 1, myOrigin.Coord (anAxis + 1) + myAxisLength);
        aLine->AddVertex (static_cast<Standard_ShortReal> (myOrigin.X()), static_cast<Standard_ShortReal> (myOrigin.Y()),
                          static_cast<Standard_ShortReal> (myOrigin.Z()));
        aLine->AddVertex (static_cast<Standard_ShortReal> (anEnd.X()), static_cast<Standard_ShortReal> (anEnd.Y()),
                          static_cast<Standard_ShortReal> (anEnd.Z()));
        (*anArrays[anAxis])->InitBuffers (aCtx, Graphic3d_TOPA_POLYLINES, Handle(Graphic3d_IndexBuffer)(), aLine->Attributes(),
                                          Handle(Graphic3d_BoundBuffer)());
    }
    for (int anAxis = 0; anAxis < 3; ++anAxis) {
        gp_XYZ aPosition = myOrigin;
        aPosition.SetCoord (anAxis + 1, myOrigin.Coord (anAxis + 1) + THE_LABEL_DISTANCE * myAxisLength);
        // The text is edited through its handle, past the label object, so Reset follows once text
        // and position are set.
        const Handle(Graphic3d_Text)& aText = aLabels[anAxis]->Text();
        aText->SetText (aLetters[anAxis]);
        aText->SetPosition (gp_Pnt (static_cast<Standard_ShortReal> (aPosition.X()), static_cast<Standard_ShortReal> (aPosition.Y()),
                                    static_cast<Standard_ShortReal> (aPosition.Z())));
        aLabels[anAxis]->Reset (aCtx);
    }
    for (ModelPrs_OpenGlText* aLabel : aLabels) {
        aLabel->SetFontSize (aCtx, THE_LABEL_HEIGHT);
    }
}

void ModelPrs_OCCViewCubeTrihedron::Render (const Handle(OpenGl_Workspace)& theWorkspace, const ModelPrs_OCCViewCubeAspects& theAspects)
{
    // Tested before IsBuilt, so a trihedron that stays hidden does not build its lines.
    if (myState == ModelPrs_VCS_Hidden) {
        return;
    }
    if (!IsBuilt()) {
        Build (theWorkspace);
    }
    // These live on the stack while the workspace holds a pointer to the one in use, so the
    // caller's aspects, returned by the first SetAspects, must be back in place before the
    // function returns.
    const TrihedronLineAspect aLines[3] = { TrihedronLineAspect (AxisColor (0)), TrihedronLineAspect (AxisColor (1)),
                                            TrihedronLineAspect (AxisColor (2)) };
    theWorkspace->GetGlContext()->core11fwd->glDisable (GL_LINE_SMOOTH);
    const OpenGl_Aspects* aSaved = theWorkspace->SetAspects (&aLines[0]);
    myXArray->Render (theWorkspace);
    theWorkspace->SetAspects (&aLines[1]);
    myYArray->Render (theWorkspace);
    theWorkspace->SetAspects (&aLines[2]);
    myZArray->Render (theWorkspace);
    theWorkspace->SetAspects (aSaved);

    // The X letter stands for all three: Build gives them one height, and whoever changes it later
    // has to change all three alike.
    if (myXLabel.Text()->Height() > THE_MIN_LABEL_HEIGHT) {
        aSaved = theWorkspace->SetAspects (&theAspects.TrihedronText);
        myXLabel.Render (theWorkspace);
        myYLabel.Render (theWorkspace);
        myZLabel.Render (theWorkspace);
        theWorkspace->SetAspects (aSaved);
    }
}

void ModelPrs_OCCViewCubeTrihedron::Release (OpenGl_Context* theContext)
{
    for (std::shared_ptr<OpenGl_PrimitiveArray>* anArray : { &myXArray, &myYArray, &myZArray }) {
        if (*anArray) {
            (*anArray)->Release (theContext);
            anArray->reset();
        }
    }
    // The letters are members, not pointers: they are released even if never built, and stay for
    // the next Build to set up again.
    myXLabel.Release (theContext);
    myYLabel.Release (theContext);
    myZLabel.Release (theContext);
}

}
}
