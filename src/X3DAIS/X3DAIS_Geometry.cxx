/*
 * Ties an X3D geometry node and its appearance to an AIS object. The constructor takes both
 * highlight drawers from a helper and sets highlight mode 0.
 */
#include <movri/X3DAIS_Geometry.hxx>

#include <movri/ModelPrs_InteractiveObjectFactoryHelper.hxx>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DAIS_Geometry, AIS_InteractiveObject)

X3DAIS_Geometry::X3DAIS_Geometry (const Handle(X3DRendering_X3DGeometryNode)& theGeometry,
                                  const Handle(X3DShape_Appearance)& theAppearance)
    : AIS_InteractiveObject (PrsMgr_TOP_AllView),
      myAppearance (theAppearance),
      myGeometry (theGeometry)
{
    myHilightDrawer = ModelPrs_InteractiveObjectFactoryHelper::HilightDrawer();
    myDynHilightDrawer = ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightDrawer();
    SetHilightMode (0);
}

X3DAIS_Geometry::~X3DAIS_Geometry()
{
    myGeometry.Nullify();
    myAppearance.Nullify();
}

// Swaps the handle and asks for no recompute, so a presentation already built does not change by
// this call alone.
void X3DAIS_Geometry::SetAppearance (const Handle(X3DShape_Appearance)& theAppearance)
{
    if (theAppearance != myAppearance) {
        myAppearance = theAppearance;
    }
}

}
}
