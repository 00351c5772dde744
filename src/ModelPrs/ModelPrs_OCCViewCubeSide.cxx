/*
 * Turns an element's mesh record into an OpenGL triangle array and, for a face, a text label, and
 * draws both through a workspace. The first Render finds no array and calls Build, later ones
 * reuse the result, and Release drops it so that the next Render builds afresh. The array pointer
 * alone marks the element as built. The aspects come from the caller at each Render and are not
 * kept.
 */
#include "ModelPrs_OCCViewCubeSide.hxx"

#include "ModelPrs_PlaneText3d.hxx"

#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_Text.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <OpenGl_Workspace.hxx>

#include <cmath>

namespace movri {
namespace internal {

namespace {
//! The face labels' height when built; the view then holds them at the cube's font size.
const Standard_ShortReal THE_LABEL_HEIGHT = 16.f;
//! Labels at or below this height are too small to read and are not drawn.
const Standard_ShortReal THE_MIN_LABEL_HEIGHT = 2.f;
}

ModelPrs_OCCViewCubeSide::~ModelPrs_OCCViewCubeSide()
{
    // Only drops the references: there is no context here to free OpenGL resources with, so
    // Release has to run before destruction.
    myLabel.reset();
    myArray.reset();
}

void ModelPrs_OCCViewCubeSide::Build (const Handle(OpenGl_Workspace)& theWorkspace)
{
    // Set before the record is checked, so an empty record still counts as built: Render neither
    // calls Build every frame nor meets a null array.
    myArray = std::make_shared<OpenGl_PrimitiveArray> (nullptr, Graphic3d_TOPA_TRIANGLES, Handle(Graphic3d_IndexBuffer)(),
                                                       Handle(Graphic3d_Buffer)(), Handle(Graphic3d_BoundBuffer)());
    const ModelPrs_OCCViewCubeHelper::SideParameters aRecord = ModelPrs_OCCViewCubeHelper::SideParams (mySide);
    const Standard_Integer aCount = static_cast<Standard_Integer> (aRecord.CoordinateIndices.size());
    if (aCount == 0) {
        return;
    }
    // Shared vertices are unrolled to one per triangle corner: a face's 28 triangles refer to 29
    // stored vertices but fill 84 here, with as many edges.
    Handle(Graphic3d_ArrayOfTriangles) aTriangles = new Graphic3d_ArrayOfTriangles (aCount, aCount, Graphic3d_ArrayFlags_VertexNormal);
    for (Standard_Integer i = 0; i < aCount; ++i) {
        const double* aPoint = &aRecord.Coordinates[3 * aRecord.CoordinateIndices[i]];
        const double* aNormal = &aRecord.Normals[3 * aRecord.NormalIndices[i]];
        double aLength = std::sqrt (aNormal[0] * aNormal[0] + aNormal[1] * aNormal[1] + aNormal[2] * aNormal[2]);
        // A zero normal is divided by 1 and stays zero instead of becoming not a number.
        aLength = aLength > 0. ? aLength : 1.;
        aTriangles->AddVertex (static_cast<Standard_ShortReal> (aPoint[0]), static_cast<Standard_ShortReal> (aPoint[1]),
                               static_cast<Standard_ShortReal> (aPoint[2]),
                               static_cast<Standard_ShortReal> (aNormal[0] / aLength),
                               static_cast<Standard_ShortReal> (aNormal[1] / aLength),
                               static_cast<Standard_ShortReal> (aNormal[2] / aLength));
    }
    // Edges count from 1 and simply run through the unrolled vertices, whose order already carries
    // the record's winding.
    for (Standard_Integer i = 1; i <= aCount; ++i) {
        aTriangles->AddEdge (i);
    }
    myArray->InitBuffers (theWorkspace->GetGlContext(), Graphic3d_TOPA_TRIANGLES, aTriangles->Indices(),
                          aTriangles->Attributes(), Handle(Graphic3d_BoundBuffer)());

    if (!aRecord.Label.empty()) {
        Handle(Graphic3d_Text) aText = new Graphic3d_Text (THE_LABEL_HEIGHT);
        aText->SetHorizontalAlignment (Graphic3d_HTA_CENTER);
        aText->SetVerticalAlignment (Graphic3d_VTA_CENTER);
        aText->SetText (aRecord.Label.c_str());
        aText->SetPosition (gp_Pnt (static_cast<Standard_ShortReal> (aRecord.LabelPosition[0]),
                                    static_cast<Standard_ShortReal> (aRecord.LabelPosition[1]),
                                    static_cast<Standard_ShortReal> (aRecord.LabelPosition[2])));
        myLabel = std::make_shared<ModelPrs_PlaneText3d> (aText);
        myLabel->SetFace (mySide);
    }
}

void ModelPrs_OCCViewCubeSide::Render (const Handle(OpenGl_Workspace)& theWorkspace, const ModelPrs_OCCViewCubeAspects& theAspects)
{
    if (!myArray) {
        Build (theWorkspace);
    }
    // Any state other than hovered and pressed falls back to Normal.
    const OpenGl_Aspects* aBody = myState == ModelPrs_VCS_Hovered   ? &theAspects.Hovered
                                : myState == ModelPrs_VCS_Pressed ? &theAspects.Pressed
                                                                  : &theAspects.Normal;
    const OpenGl_Aspects* aSaved = theWorkspace->SetAspects (aBody);
    myArray->Render (theWorkspace);
    theWorkspace->SetAspects (aSaved);

    if (myLabel && myLabel->Text()->Height() > THE_MIN_LABEL_HEIGHT) {
        aSaved = theWorkspace->SetAspects (&theAspects.Text);
        myLabel->Render (theWorkspace);
        theWorkspace->SetAspects (aSaved);
    }
}

void ModelPrs_OCCViewCubeSide::Release (OpenGl_Context* theContext)
{
    if (myArray) {
        // The resources are freed while the array still exists; the reset then lets Render build
        // again.
        myArray->Release (theContext);
        myArray.reset();
    }
    if (myLabel) {
        myLabel->Release (theContext);
        myLabel.reset();
    }
}

}
}
