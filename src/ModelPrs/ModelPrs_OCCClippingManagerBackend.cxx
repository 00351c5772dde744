/*
 * Gives each clipping plane two companions: a capped OCCT clip plane that cuts the view, and an
 * outline, a rectangle covering the plane's section through the bounding box. AddPlane creates
 * both, UpdatePlane moves both and RemovePlane drops both, while SetBoundingBox refits the
 * outlines. SectionExtent measures the rectangle, fitOutline makes it a face in the right place
 * and showOutline displays it. The viewport is held weakly, so each use locks it first and does
 * without it when it is gone.
 */
#include <movri/ModelPrs_OCCClippingManagerBackend.hxx>

#include <movri/ModelPrs_OCCHelper.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_ResourceManager.hxx>

#include <movri/core/ModelData_Plane.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <Graphic3d_TextureParams.hxx>
#include <TopoDS_Compound.hxx>
#include <BRep_Builder.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace movri {
namespace internal {

namespace {

// Serves both for lengths in model units and for components of the unit normal.
const double THE_TOLERANCE = 1e-7;

//! The plane's frame with N = X x Y.
gp_Ax3 RightHandedFrame (const gp_Pln& thePlane)
{
    const gp_Ax3& aPos = thePlane.Position();
    gp_Dir aNormal = aPos.Direction();
    // A left-handed frame keeps its X and Y and gets the opposite normal. With X = (1, 0, 0), Y =
    // (0, 1, 0) and N = (0, 0, -1), the normal becomes (0, 0, 1), and gp_Ax3 derives Y = N x X =
    // (0, 1, 0) again. Without the reversal Y would flip and the V range with it.
    if (!aPos.Direct()) {
        aNormal.Reverse();
    }
    return gp_Ax3 (aPos.Location(), aNormal, aPos.XDirection());
}

// A shape that is not null but has no content: the outline object stays usable and draws nothing
// while its plane misses the box.
TopoDS_Shape EmptyShape()
{
    TopoDS_Compound aCompound;
    BRep_Builder().MakeCompound (aCompound);
    return aCompound;
}

}

ModelPrs_OCCClippingManagerBackend::ModelPrs_OCCClippingManagerBackend() = default;

ModelPrs_OCCClippingManagerBackend::~ModelPrs_OCCClippingManagerBackend() = default;

// Cuts the twelve box edges with the plane and takes the range of the hits along the plane's X and
// Y, measured from the plane's location. For a box from 0 to 10 on each axis and a plane z = 5
// located at (5, 5, 5) with X along the x axis, both U and V run from -5 to 5. Four zeros mean
// that there is no section.
void ModelPrs_OCCClippingManagerBackend::SectionExtent (const gp_Pln& thePlane, const ModelData_Box& theBox,
                                                        double& theUMin, double& theUMax, double& theVMin, double& theVMax)
{
    // Set first, so that each early return below reports an empty section.
    theUMin = theUMax = theVMin = theVMax = 0.0;
    if (theBox.IsInfinite() || theBox.XMin() > theBox.XMax() || theBox.YMin() > theBox.YMax() || theBox.ZMin() > theBox.ZMax()) {
        return;
    }
    const gp_Ax3 aFrame = RightHandedFrame (thePlane);
    const gp_XYZ aP0 = aFrame.Location().XYZ();
    const gp_XYZ aN = aFrame.Direction().XYZ();
    // Constant of the plane equation N . P + d = 0.
    const double d = -(aN * aP0);
    const double aMin[3] = { theBox.XMin(), theBox.YMin(), theBox.ZMin() };
    const double aMax[3] = { theBox.XMax(), theBox.YMax(), theBox.ZMax() };

    std::vector<gp_XYZ> aPoints;
    // Keeps a point once, since a plane through a box corner meets several edges there.
    auto aCollect = [&] (const gp_XYZ& thePoint) {
        for (const gp_XYZ& anOther : aPoints) {
            if ((anOther - thePoint).Modulus() < THE_TOLERANCE) {
                return;
            }
        }
        aPoints.push_back (thePoint);
    };
    // Edges parallel to Z, then Y, then X.
    for (int anAxis = 2; anAxis >= 0; --anAxis) {
        // The two axes across the edge. For anAxis = 2 they are x (a = 0) and y (b = 1), and the
        // bits of i pick the edge: i = 1 is the one at maximum x and minimum y. gp_XYZ counts
        // coordinates from 1, hence the + 1 below.
        const int a = (anAxis + 1) % 3, b = (anAxis + 2) % 3;
        for (int i = 0; i < 4; ++i) {
            gp_XYZ aStart, anEnd;
            aStart.SetCoord (a + 1, (i & 1) ? aMax[a] : aMin[a]);
            aStart.SetCoord (b + 1, (i & 2) ? aMax[b] : aMin[b]);
            aStart.SetCoord (anAxis + 1, aMin[anAxis]);
            anEnd = aStart;
            anEnd.SetCoord (anAxis + 1, aMax[anAxis]);
            const double aComponent = aN.Coord (anAxis + 1);
            // A component near zero means that the edge runs parallel to the plane, where the
            // division below would fail or give a far-off point.
            if (std::abs (aComponent) > THE_TOLERANCE) {
                // N . P + d = 0 along the edge's line.
                gp_XYZ aPoint = aStart;
                // The equation without this axis's term. For z = 5, N = (0, 0, 1) and d = -5; an
                // edge starting at (0, 0, 0) gives aRest = -5 and aValue = 5.
                const double aRest = aN * aStart - aComponent * aStart.Coord (anAxis + 1) + d;
                const double aValue = -aRest / aComponent;
                // A hit that misses the edge's end by a rounding error still counts, and is then
                // clamped back onto the box.
                if (aValue >= aMin[anAxis] - THE_TOLERANCE && aValue <= aMax[anAxis] + THE_TOLERANCE) {
                    aPoint.SetCoord (anAxis + 1, std::min (aMax[anAxis], std::max (aMin[anAxis], aValue)));
                    aCollect (aPoint);
                }
            } else if (std::abs (aN * aStart + d) < THE_TOLERANCE && std::abs (aN * anEnd + d) < THE_TOLERANCE) {
                // The edge lies in the plane, so both of its ends belong to the section.
                aCollect (aStart);
                aCollect (anEnd);
            }
        }
    }
    if (aPoints.empty()) {
        return;
    }
    const gp_XYZ aX = aFrame.XDirection().XYZ(), aY = aFrame.YDirection().XYZ();
    // Inverted limits, so that the first point sets both ends of each range.
    theUMin = theVMin = std::numeric_limits<double>::max();
    theUMax = theVMax = -std::numeric_limits<double>::max();
    for (const gp_XYZ& aPoint : aPoints) {
        // gp_XYZ multiplied by gp_XYZ is the scalar product, here the coordinate along each axis.
        const double u = (aPoint - aP0) * aX, v = (aPoint - aP0) * aY;
        theUMin = std::min (theUMin, u);
        theUMax = std::max (theUMax, u);
        theVMin = std::min (theVMin, v);
        theVMax = std::max (theVMax, v);
    }
}

Handle(Graphic3d_ClipPlane) ModelPrs_OCCClippingManagerBackend::makeClipPlane (const gp_Pln& thePlane) const
{
    Handle(Graphic3d_ClipPlane) aClipPlane = new Graphic3d_ClipPlane();
    aClipPlane->SetOn (Standard_True);
    aClipPlane->SetCapping (Standard_True);
    // The cap takes the material of the object it closes.
    aClipPlane->SetUseObjectMaterial (Standard_True);
    const Base_UTF16String aPath = ModelPrs_ResourceManager::Instance().Path (u"hatch/clipping_ansi31.png");
    // The hatch is optional: with no path or no texture the plane still clips and its cap stays
    // plain.
    if (!aPath.IsEmpty()) {
        Handle(Graphic3d_Texture2Dmanual) aTexture = ModelPrs_OCCHelper::LoadTexture (aPath);
        if (!aTexture.IsNull()) {
            // The scale is fixed here; later box changes refit the outlines only.
            aTexture->GetParams()->SetScale (ModelPrs_OCCHelper::HatchTextureScale (myBox));
            aClipPlane->SetCappingTexture (aTexture);
        }
    }
    aClipPlane->SetEquation (thePlane);
    return aClipPlane;
}

void ModelPrs_OCCClippingManagerBackend::fitOutline (const Handle(ModelPrs_OCCClippingShape)& theOutline,
                                                     const gp_Pln& thePlane, bool theIsNew) const
{
    (void )theIsNew;
    double aUMin, aUMax, aVMin, aVMax;
    SectionExtent (thePlane, myBox, aUMin, aUMax, aVMin, aVMax);
    const gp_Ax3 aFrame = RightHandedFrame (thePlane);
    // A section that did not move keeps its face and its presentations.
    if (!theOutline->ChangeSection (ModelPrs_OCCClippingShape::Section { aFrame, aUMin, aUMax, aVMin, aVMax })) {
        return;
    }
    // Starts empty, so that a vanished section or a failed face clears the former outline instead
    // of leaving it displayed.
    TopoDS_Shape aFace = EmptyShape();
    // A plane that only touches an edge or a corner of the box gives a range without width, which
    // can't bound a face.
    if (aUMax - aUMin > THE_TOLERANCE && aVMax - aVMin > THE_TOLERANCE) {
        // The extents count from the plane's location, so the face is built around the origin and
        // the translation below carries it to its place. Using the location here too would shift
        // it twice.
        const gp_Pln anOriginPlane (gp_Ax3 (gp::Origin(), aFrame.Direction(), aFrame.XDirection()));
        BRepBuilderAPI_MakeFace aMaker (anOriginPlane, aUMin, aUMax, aVMin, aVMax);
        if (aMaker.IsDone()) {
            aFace = aMaker.Face();
        }
    }
    theOutline->ReplaceShape (aFace);
    // Marks the presentations computed from the former face as outdated.
    theOutline->SetToUpdate();
    // On the plane, lifted 0.001 along the normal above the cap.
    gp_Trsf aTrsf = theOutline->LocalTransformation();
    // A location of (0, 0, 5) with normal (0, 0, 1) gives the translation (0, 0, 5.001).
    aTrsf.SetTranslationPart (gp_Vec (aFrame.Location().XYZ() + 0.001 * aFrame.Direction().XYZ()));
    theOutline->SetLocalTransformation (aTrsf);
}

void ModelPrs_OCCClippingManagerBackend::showOutline (const ModelPrs_ClippingPlane& thePlane,
                                                      const Handle(ModelPrs_OCCClippingShape)& theOutline) const
{
    const std::shared_ptr<ModelPrs_OCCViewPortImplBackend> aViewPort = myViewPort.lock();
    if (!aViewPort || theOutline.IsNull() || !thePlane.DrawOutline()) {
        return;
    }
    aViewPort->DisplayImmediately (theOutline);
}

// Adds the clip planes that the view does not have yet, so repeated calls make no duplicates.
// Planes added before the viewport had a view get into it this way at the next AddPlane or
// SetBoundingBox.
void ModelPrs_OCCClippingManagerBackend::ensureInView() const
{
    const std::shared_ptr<ModelPrs_OCCViewPortImplBackend> aViewPort = myViewPort.lock();
    if (!aViewPort || aViewPort->View().IsNull()) {
        return;
    }
    const Handle(V3d_View)& aView = aViewPort->View();
    for (const auto& anEntry : myClipPlanes) {
        bool isInView = false;
        for (Graphic3d_SequenceOfHClipPlane::Iterator anIt (aView->ClipPlanes()); anIt.More() && !isInView; anIt.Next()) {
            // Compares handles, so it looks for the same object and not for an equal equation.
            isInView = anIt.Value() == anEntry.second;
        }
        if (!isInView) {
            aView->AddClipPlane (anEntry.second);
        }
    }
}

void ModelPrs_OCCClippingManagerBackend::AddPlane (const ModelPrs_ClippingPlane& thePlane)
{
    const std::shared_ptr<ModelPrs_OCCViewPortImplBackend> aViewPort = myViewPort.lock();
    if (!aViewPort || thePlane.IsNull() || thePlane.Plane().IsNull()) {
        return;
    }
    const gp_Pln aPln = thePlane.Plane().Pln();
    const auto anOld = myClipPlanes.find (thePlane);
    // Adding a known plane again replaces its clip plane. The old one must leave the view before
    // the map forgets it, or it would go on cutting.
    if (anOld != myClipPlanes.end() && !aViewPort->View().IsNull()) {
        aViewPort->View()->RemoveClipPlane (anOld->second);
    }
    myClipPlanes[thePlane] = makeClipPlane (aPln);
    ensureInView();

    Handle(ModelPrs_OCCClippingShape) anOutline = new ModelPrs_OCCClippingShape (EmptyShape());
    Graphic3d_MaterialAspect aMaterial (static_cast<Graphic3d_NameOfMaterial> (20));
    anOutline->SetMaterial (aMaterial);
    anOutline->SetColor (Quantity_Color (117. / 255., 1.0, 69. / 255., Quantity_TOC_RGB));
    // Fitted before it is displayed, as the outline starts with an empty shape and no position.
    fitOutline (anOutline, aPln, true);
    myOutlines[thePlane] = anOutline;
    showOutline (thePlane, anOutline);
}

// Ignores a plane that was not added before.
void ModelPrs_OCCClippingManagerBackend::UpdatePlane (const ModelPrs_ClippingPlane& thePlane)
{
    const auto aClip = myClipPlanes.find (thePlane);
    if (aClip == myClipPlanes.end() || thePlane.Plane().IsNull()) {
        return;
    }
    const gp_Pln aPln = thePlane.Plane().Pln();
    // The equation changes in place: the view keeps the same object, along with its capping and
    // hatch.
    aClip->second->SetEquation (aPln);
    const auto anOutline = myOutlines.find (thePlane);
    if (anOutline != myOutlines.end()) {
        fitOutline (anOutline->second, aPln, false);
        showOutline (thePlane, anOutline->second);
    }
}

void ModelPrs_OCCClippingManagerBackend::RemovePlane (const ModelPrs_ClippingPlane& thePlane)
{
    const std::shared_ptr<ModelPrs_OCCViewPortImplBackend> aViewPort = myViewPort.lock();
    if (!aViewPort) {
        return;
    }
    const auto aClip = myClipPlanes.find (thePlane);
    if (aClip != myClipPlanes.end()) {
        if (!aViewPort->View().IsNull()) {
            aViewPort->View()->RemoveClipPlane (aClip->second);
        }
        myClipPlanes.erase (aClip);
    }
    const auto anOutline = myOutlines.find (thePlane);
    if (anOutline != myOutlines.end()) {
        aViewPort->RemoveImmediately (anOutline->second);
        myOutlines.erase (anOutline);
    }
}

void ModelPrs_OCCClippingManagerBackend::RemoveAll()
{
    // Planes() returns a copy of the keys. Walking myClipPlanes itself would break, because
    // RemovePlane erases from it.
    for (const ModelPrs_ClippingPlane& aPlane : Planes()) {
        RemovePlane (aPlane);
    }
}

std::vector<ModelPrs_ClippingPlane> ModelPrs_OCCClippingManagerBackend::Planes() const
{
    std::vector<ModelPrs_ClippingPlane> aResult;
    aResult.reserve (myClipPlanes.size());
    for (const auto& anEntry : myClipPlanes) {
        aResult.push_back (anEntry.first);
    }
    return aResult;
}

void ModelPrs_OCCClippingManagerBackend::SetBoundingBox (const ModelData_Box& theBox)
{
    myBox = theBox;
    ensureInView();
    // The clip equations don't depend on the box, so only the outlines are fitted again.
    for (const auto& anEntry : myOutlines) {
        if (!anEntry.first.Plane().IsNull()) {
            fitOutline (anEntry.second, anEntry.first.Plane().Pln(), false);
            showOutline (anEntry.first, anEntry.second);
        }
    }
}

// Returns a null handle for an unknown plane, otherwise the very object that the view clips with.
Handle(Graphic3d_ClipPlane) ModelPrs_OCCClippingManagerBackend::ClipPlane (const ModelPrs_ClippingPlane& thePlane) const
{
    const auto anIt = myClipPlanes.find (thePlane);
    return anIt == myClipPlanes.end() ? Handle(Graphic3d_ClipPlane)() : anIt->second;
}

Handle(ModelPrs_OCCClippingShape) ModelPrs_OCCClippingManagerBackend::Outline (const ModelPrs_ClippingPlane& thePlane) const
{
    const auto anIt = myOutlines.find (thePlane);
    return anIt == myOutlines.end() ? Handle(ModelPrs_OCCClippingShape)() : anIt->second;
}

}
}
