#include <movri/X3DAIS_IndexedFaceSet.hxx>

#include "X3DAIS_FeatureEdgeMap.hxx"

#include <movri/ModelPrs_AppearanceHelper.hxx>
#include <movri/X3DAIS_Helper.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_Point2d.hxx>
#include <movri/core/X3DGeometry3D_IndexedFaceSetHelper.hxx>

#include <Graphic3d_Group.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Select3D_SensitivePrimitiveArray.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>
#include <gp.hxx>

#include <cmath>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DAIS_IndexedFaceSet, X3DAIS_Geometry)

namespace {

bool IsShadedMode (int theMode) { return theMode == 1 || theMode == 2 || theMode == 4; }
bool IsEdgedMode (int theMode)  { return theMode == 0 || theMode == 2 || theMode == 3 || theMode == 4; }

gp_Pnt Scaled (const gp_XYZ& theP)
{
    return gp_Pnt (theP * X3DUnitCoefficient);
}

gp_Dir ShadingNormal (const NCollection_Vec3<float>& theN)
{
    const double aX = theN.x(), aY = theN.y(), aZ = theN.z();
    const double aX2 = aX * aX, aY2 = aY * aY, aZ2 = aZ * aZ;
    if (aX2 <= 1e-14 && aY2 <= 1e-14 && aZ2 <= 1e-14 && aX2 + aY2 + aZ2 <= 1e-14) {
        return gp::DZ();
    }
    if (!std::isfinite (aX) || !std::isfinite (aY) || !std::isfinite (aZ)) {
        return gp::DZ();
    }
    return gp_Dir (aX, aY, aZ);
}

Standard_Byte ToByte (float theValue)
{
    if (!(theValue > 0.f)) { return 0; }
    if (theValue >= 1.f) { return 255; }
    return static_cast<Standard_Byte> (theValue * 255.f);
}

Graphic3d_Vec4ub LinearByteColor (const ModelData_Color& theColor)
{
    Quantity_Color aColor;
    X3DAIS_Helper::Convert (theColor, aColor);
    return Graphic3d_Vec4ub (ToByte (static_cast<float> (aColor.Red())), ToByte (static_cast<float> (aColor.Green())),
                             ToByte (static_cast<float> (aColor.Blue())), 255);
}

bool HasColorValues (const X3DGeometry3D_IndexedFaceSet& theSet)
{
    const Handle(X3DRendering_Color) aColors = Handle(X3DRendering_Color)::DownCast (theSet.Color());
    return !aColors.IsNull() && !aColors->IsEmpty();
}

}

X3DAIS_IndexedFaceSet::X3DAIS_IndexedFaceSet (const Handle(X3DGeometry3D_IndexedFaceSet)& theFaceSet,
                                              const Handle(X3DShape_Appearance)& theAppearance)
    : X3DAIS_Geometry (theFaceSet, theAppearance), myPrecomputed (false)
{}

X3DAIS_IndexedFaceSet::~X3DAIS_IndexedFaceSet()
{
    myEdges.Nullify();
    myTriangles.Nullify();
}

void X3DAIS_IndexedFaceSet::PrecomputePrimitives (ModelPrs_DisplayMode theMode)
{
    if (myPrecomputed) {
        return;
    }
    myPrecomputed = true;
    BuildPrimitiveArrays (theMode);
}

void X3DAIS_IndexedFaceSet::BuildPrimitiveArrays (int theMode)
{
    const Handle(X3DGeometry3D_IndexedFaceSet) aSet = Handle(X3DGeometry3D_IndexedFaceSet)::DownCast (myGeometry);
    if (aSet.IsNull()) {
        return;
    }
    myTriangles.Nullify();
    myEdges.Nullify();
    const bool aShaded = IsShadedMode (theMode);
    const bool anEdged = IsEdgedMode (theMode);
    const int aNbFaces = aSet->NumberOfFaces();
    const int aTotal = aSet->TotalNumberOfFaceVertices();
    const bool aHasColorNode = !aSet->Color().IsNull();

    if (aShaded) {
        // Sized for the fans: 3 (n - 2) vertices per face of n vertices.
        const int aNbFanVertices = 3 * X3DGeometry3D_IndexedFaceSetHelper (*aSet).TotalNumberOfFanTriangles();
        if (aNbFanVertices > 0) {
            const bool aHasNormals = !aSet->Normal().IsNull();
            const bool aHasTexels = !aSet->TexCoord().IsNull();
            Graphic3d_ArrayFlags aFlags = Graphic3d_ArrayFlags_VertexNormal;
            if (aHasColorNode) { aFlags |= Graphic3d_ArrayFlags_VertexColor; }
            if (aHasTexels)    { aFlags |= Graphic3d_ArrayFlags_VertexTexel; }
            Handle(Graphic3d_ArrayOfTriangles) aTriangles = new Graphic3d_ArrayOfTriangles (aNbFanVertices, 0, aFlags);
            for (int aFace = 0; aFace < aNbFaces; ++aFace) {
                const int aCount = aSet->NumberOfVertices (aFace);
                const NCollection_Vec3<float> aFaceNormal = aHasNormals ? NCollection_Vec3<float>() : aSet->FaceNormal (aFace);
                for (int i = 1; i + 1 < aCount; ++i) {
                    const int aCorners[3] = { 0, i, i + 1 };
                    for (int aVertex : aCorners) {
                        const Standard_Integer anIndex = aTriangles->AddVertex (Scaled (aSet->Coordinate (aFace, aVertex).XYZ()));
                        aTriangles->SetVertexNormal (anIndex, ShadingNormal (aHasNormals ? aSet->VertexNormal (aFace, aVertex) : aFaceNormal));
                        if (aHasTexels) {
                            const ModelData_Point2d anUV = aSet->TexCoord (aFace, aVertex);
                            aTriangles->SetVertexTexel (anIndex, static_cast<float> (anUV.X()), static_cast<float> (anUV.Y()));
                        }
                        if (aHasColorNode) {
                            // Vertex colours of triangles are taken as they are (no sRGB decoding).
                            const ModelData_Color aColor = aSet->VertexColor (aFace, aVertex);
                            aTriangles->SetVertexColor (anIndex, Graphic3d_Vec4ub (ToByte (aColor.R()), ToByte (aColor.G()),
                                                                                   ToByte (aColor.B()), 255));
                        }
                    }
                }
            }
            myTriangles = aTriangles;
        }
    }

    if (!anEdged || aTotal == 0) {
        return;
    }
    const bool aFeatureEdges = theMode == 3 || theMode == 4;
    if (!aHasColorNode) {
        const int aNbCoords = aSet->NumberOfVertices();
        if (aNbCoords == 0) {
            return;
        }
        Handle(Graphic3d_ArrayOfSegments) anEdges = new Graphic3d_ArrayOfSegments (aNbCoords, 2 * aTotal, Graphic3d_ArrayFlags_None);
        for (int i = 0; i < aNbCoords; ++i) {
            anEdges->AddVertex (Scaled (aSet->Coord()->XYZ (i)));
        }
        int aNbIndices = 0;
        if (!aFeatureEdges) {
            for (int aFace = 0; aFace < aNbFaces; ++aFace) {
                const int aCount = aSet->NumberOfVertices (aFace);
                if (aCount < 2) {
                    continue;
                }
                for (int k = 0; k < aCount; ++k) {
                    if (k + 1 == aCount && aCount == 2) {
                        break; // a two-vertex face is one segment
                    }
                    const int aNext = (k + 1) % aCount;
                    anEdges->AddEdges (aSet->CoordinateIndex (aFace, k) + 1, aSet->CoordinateIndex (aFace, aNext) + 1);
                    aNbIndices += 2;
                }
            }
        } else {
            X3DAIS_FeatureEdgeMap aMap (*aSet, true);
            aMap.AddAllEdges();
            while (aMap.Next()) {
                anEdges->AddEdges (static_cast<Standard_Integer> (aMap.First()) + 1, static_cast<Standard_Integer> (aMap.Second()) + 1);
                aNbIndices += 2;
            }
        }
        if (aNbIndices > 0) {
            myEdges = anEdges;
        }
        return;
    }

    Handle(Graphic3d_ArrayOfSegments) anEdges = new Graphic3d_ArrayOfSegments (2 * aTotal, 0, Graphic3d_ArrayFlags_VertexColor);
    int aNbVertices = 0;
    auto anAddEnd = [&] (int theFace, int theVertex) {
        const Standard_Integer anIndex = anEdges->AddVertex (Scaled (aSet->Coordinate (theFace, theVertex).XYZ()));
        anEdges->SetVertexColor (anIndex, LinearByteColor (aSet->VertexColor (theFace, theVertex)));
        ++aNbVertices;
    };
    if (!aFeatureEdges) {
        for (int aFace = 0; aFace < aNbFaces; ++aFace) {
            const int aCount = aSet->NumberOfVertices (aFace);
            if (aCount < 2) {
                continue;
            }
            for (int k = 0; k < aCount; ++k) {
                if (k + 1 == aCount && aCount == 2) {
                    break;
                }
                anAddEnd (aFace, k);
                anAddEnd (aFace, (k + 1) % aCount);
            }
        }
    } else {
        X3DAIS_FeatureEdgeMap aMap (*aSet, false);
        aMap.AddAllEdges();
        while (aMap.Next()) {
            anAddEnd (aMap.Face(), static_cast<int> (aMap.First()));
            anAddEnd (aMap.Face(), static_cast<int> (aMap.Second()));
        }
    }
    if (aNbVertices > 0) {
        myEdges = anEdges;
    }
}

void X3DAIS_IndexedFaceSet::Compute (const Handle(PrsMgr_PresentationManager)&,
                                     const Handle(Prs3d_Presentation)& thePrs,
                                     const Standard_Integer theMode)
{
    thePrs->Clear (true);
    const Handle(X3DGeometry3D_IndexedFaceSet) aSet = Handle(X3DGeometry3D_IndexedFaceSet)::DownCast (myGeometry);
    if (aSet.IsNull() || theMode < 0 || theMode > 4) {
        return;
    }
    const bool aShaded = IsShadedMode (theMode);
    const bool anEdged = IsEdgedMode (theMode);
    if (aShaded && myTriangles.IsNull()) {
        BuildPrimitiveArrays (theMode);
    } else if (anEdged && myEdges.IsNull()) {
        BuildPrimitiveArrays (theMode);
    }

    Handle(Graphic3d_AspectFillArea3d) aFill = myDrawer->ShadingAspect()->Aspect();
    Handle(Graphic3d_AspectLine3d) aLine = myDrawer->LineAspect()->Aspect();
    X3DAIS_Helper::Convert (myAppearance, HasColorValues (*aSet), aSet->Solid(),
                            static_cast<ModelPrs_DisplayMode> (theMode), aFill, aLine);

    if (aShaded && !myTriangles.IsNull() && myTriangles->IsValid()) {
        Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
        aGroup->SetClosed (aSet->Solid());
        aGroup->SetPrimitivesAspect (aFill);
        aGroup->AddPrimitiveArray (myTriangles, Standard_True);
    }
    if (anEdged && !myEdges.IsNull() && myEdges->IsValid()) {
        Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
        aGroup->SetPrimitivesAspect (aLine);
        aGroup->AddPrimitiveArray (myEdges, Standard_True);
    }
    if (aShaded) {
        const double aTransparency = std::max (static_cast<double> (myDrawer->ShadingAspect()->Transparency (Aspect_TOFM_FRONT_SIDE)),
                                               static_cast<double> (aFill->FrontMaterial().Transparency()));
        if (aTransparency > 0.05) {
            thePrs->SetDisplayPriority (8);
        }
    }
    // The edges are rebuilt on the next Compute that needs them; the
    // triangles stay for ComputeSelection.
    myEdges.Nullify();
}

void X3DAIS_IndexedFaceSet::ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                                              const Standard_Integer)
{
    if (myTriangles.IsNull()) {
        return;
    }
    Handle(SelectMgr_EntityOwner) anOwner = new SelectMgr_EntityOwner (this, 0);
    Handle(Select3D_SensitivePrimitiveArray) aSensitive = new Select3D_SensitivePrimitiveArray (anOwner);
    const Handle(Graphic3d_IndexBuffer)& anIndices = myTriangles->Indices();
    const Standard_Integer anUpper = !anIndices.IsNull() ? anIndices->NbElements - 1 : myTriangles->VertexNumber() - 1;
    if (anUpper >= 0 && aSensitive->InitTriangulation (myTriangles->Attributes(), anIndices, TopLoc_Location(), 0, anUpper, true, 1)) {
        theSelection->Add (aSensitive);
    }
    myTriangles.Nullify();
}

}
}
