#ifndef _DrawerAspectsSaver_HeaderFile
#define _DrawerAspectsSaver_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_AspectMarker3d.hxx>
#include <Graphic3d_AspectText3d.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>

namespace movri {
namespace internal {

//! Scoped save of the Graphic3d aspects inside a drawer's Prs3d aspects: the
//! line, wire, U and V iso, point, shading, text, unfree-boundary and
//! free-boundary aspects (every aspect an applied appearance may replace).
//! The destructor puts each saved Graphic3d aspect back into the Prs3d aspect
//! it came from. Drawer flags are not saved. A null drawer saves nothing.
class MOVRIVIEW_EXPORT DrawerAspectsSaver
{
public:
    explicit DrawerAspectsSaver (const Handle(Prs3d_Drawer)& theDrawer);
    ~DrawerAspectsSaver();

    DrawerAspectsSaver (const DrawerAspectsSaver&) = delete;
    DrawerAspectsSaver& operator= (const DrawerAspectsSaver&) = delete;

private:
    template <typename PrsAspect, typename GraphicAspect>
    struct Saved
    {
        Handle(PrsAspect)     Owner;
        Handle(GraphicAspect) Aspect;

        void Save (const Handle(PrsAspect)& theOwner)
        {
            Owner = theOwner;
            if (!Owner.IsNull()) {
                Aspect = Owner->Aspect();
            }
        }
        void Restore() const
        {
            if (!Owner.IsNull()) {
                Owner->SetAspect (Aspect);
            }
        }
    };

    Handle(Prs3d_Drawer) myDrawer;
    Saved<Prs3d_LineAspect, Graphic3d_AspectLine3d>         myLine;
    Saved<Prs3d_LineAspect, Graphic3d_AspectLine3d>         myWire;
    Saved<Prs3d_LineAspect, Graphic3d_AspectLine3d>         myUIso;
    Saved<Prs3d_LineAspect, Graphic3d_AspectLine3d>         myVIso;
    Saved<Prs3d_PointAspect, Graphic3d_AspectMarker3d>      myPoint;
    Saved<Prs3d_ShadingAspect, Graphic3d_AspectFillArea3d>  myShading;
    Saved<Prs3d_TextAspect, Graphic3d_AspectText3d>         myText;
    Saved<Prs3d_LineAspect, Graphic3d_AspectLine3d>         myUnFreeBoundary;
    Saved<Prs3d_LineAspect, Graphic3d_AspectLine3d>         myFreeBoundary;
};

}
}

#endif
