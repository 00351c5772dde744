/*
 * Keeps a drawer's nine aspects for the length of a scope: the constructor hands each one to its
 * own member's Save, and the destructor calls Restore on the same members.
 */
#include <movri/DrawerAspectsSaver.hxx>

#include <Prs3d_IsoAspect.hxx>

namespace movri {
namespace internal {

DrawerAspectsSaver::DrawerAspectsSaver (const Handle(Prs3d_Drawer)& theDrawer) : myDrawer (theDrawer)
{
    if (myDrawer.IsNull()) {
        return;
    }
    myLine.Save (myDrawer->LineAspect());
    myWire.Save (myDrawer->WireAspect());
    myUIso.Save (myDrawer->UIsoAspect());
    myVIso.Save (myDrawer->VIsoAspect());
    myPoint.Save (myDrawer->PointAspect());
    myShading.Save (myDrawer->ShadingAspect());
    myText.Save (myDrawer->TextAspect());
    myUnFreeBoundary.Save (myDrawer->UnFreeBoundaryAspect());
    myFreeBoundary.Save (myDrawer->FreeBoundaryAspect());
}

// Also runs after a null drawer, so Restore must accept a member on which Save was never called.
DrawerAspectsSaver::~DrawerAspectsSaver()
{
    myLine.Restore();
    myWire.Restore();
    myUIso.Restore();
    myVIso.Restore();
    myPoint.Restore();
    myShading.Restore();
    myText.Restore();
    myUnFreeBoundary.Restore();
    myFreeBoundary.Restore();
}

}
}
