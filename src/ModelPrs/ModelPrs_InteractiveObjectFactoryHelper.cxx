/*
 * Supplies what the interactive objects have in common: two highlight drawers, one for selected
 * objects and one for objects under the cursor, and the placement that results from a scene path.
 * Each drawer is built on first request and then handed out as the same handle, so callers must
 * treat it as read-only.
 */
#include <movri/ModelPrs_InteractiveObjectFactoryHelper.hxx>

#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_SceneGraphElement.hxx>

#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <TopLoc_Location.hxx>

namespace movri {
namespace internal {

namespace {

// Both drawers are complete before any thread sees them (function-local
// statics are initialised once, thread-safely) and are never written later.
Handle(Prs3d_Drawer) MakeHilightDrawer()
{
    Handle(Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
    // Stops the build if the colour name ever stands for another number, so the highlight cannot
    // change unnoticed.
    static_assert (Quantity_NOC_CHARTREUSE3 == 44, "selected objects are drawn in OCCT colour 44");
    aDrawer->SetColor (Quantity_NOC_CHARTREUSE3);
    aDrawer->SetZLayer (Graphic3d_ZLayerId_Default);
    aDrawer->SetMethod (Aspect_TOHM_COLOR);
    // Every presentation object wants this off; set it once here instead of
    // from each constructor, which may run on several threads at once.
    aDrawer->SetAutoTriangulation (Standard_False);
    return aDrawer;
}

Handle(Prs3d_Drawer) MakeDynamicHilightDrawer()
{
    static_assert (Quantity_NOC_CHARTREUSE4 == 45, "objects under the cursor are drawn in OCCT colour 45");
    const Quantity_Color aColor (Quantity_NOC_CHARTREUSE4);
    Handle(Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
    aDrawer->SetColor (aColor);
    aDrawer->SetZLayer (Graphic3d_ZLayerId_Default);
    aDrawer->SetMethod (Aspect_TOHM_COLOR);
    Handle(Prs3d_LineAspect) aLine = new Prs3d_LineAspect (aColor, Aspect_TOL_SOLID, 2.0);
    // Free boundaries and wires share a single aspect object; an edit to one would also change the
    // other.
    aDrawer->SetFreeBoundaryAspect (aLine);
    aDrawer->SetWireAspect (aLine);
    Handle(Prs3d_IsoAspect) anIso = new Prs3d_IsoAspect (aColor, Aspect_TOL_SOLID, 2.0, 1);
    aDrawer->SetUIsoAspect (anIso);
    aDrawer->SetVIsoAspect (anIso);
    return aDrawer;
}

}

Handle(Prs3d_Drawer) ModelPrs_InteractiveObjectFactoryHelper::HilightDrawer()
{
    static const Handle(Prs3d_Drawer) THE_DRAWER = MakeHilightDrawer();
    return THE_DRAWER;
}

Handle(Prs3d_Drawer) ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightDrawer()
{
    static const Handle(Prs3d_Drawer) THE_DRAWER = MakeDynamicHilightDrawer();
    return THE_DRAWER;
}

// Multiplies the instance transformations onto theLocation in path order. The location is not
// reset first, so callers start with an identity. Later elements act on a point first: with a
// shift by (10, 0, 0) followed by a 90 degree turn about z, the point (1, 0, 0) becomes (0, 1, 0)
// and then (10, 1, 0).
void ModelPrs_InteractiveObjectFactoryHelper::CombineTransformations (const PathType& thePath,
                                                                      TopLoc_Location& theLocation)
{
    for (const ModelData_SceneGraphElement& anElement : thePath) {
        if (anElement.IsNull() || anElement.TypeId() != ModelData_Instance::GetTypeId()) {
            continue;
        }
        const ModelData_Instance anInstance = ModelData_Instance::Cast (anElement);
        if (anInstance.IsNull() || !anInstance.HasTransformation()) {
            continue;
        }
        const gp_Trsf aTrsf = anInstance.Transformation().ToOCC();
        // A TopLoc_Location built from an identity transformation still holds an entry and does
        // not report IsIdentity. Skipping it lets Place return the object without a wrapper.
        if (aTrsf.Form() == gp_Identity) {
            continue;
        }
        theLocation = theLocation.Multiplied (TopLoc_Location (aTrsf));
    }
}

}
}
