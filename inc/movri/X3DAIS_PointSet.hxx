#ifndef _X3DAIS_PointSet_HeaderFile
#define _X3DAIS_PointSet_HeaderFile

#include <movri/X3DAIS_Geometry.hxx>
#include <movri/core/X3DRendering_PointSet.hxx>

namespace movri {
namespace internal {

//! Draws an X3D point set as markers: with a colour node, one group per
//! distinct colour, each with its own marker aspect; without, one group in the
//! material's emissive colour (or the drawer's marker colour). Every display
//! mode gives the same presentation. Picked per point.
class MOVRIVIEW_EXPORT X3DAIS_PointSet : public X3DAIS_Geometry
{
    DEFINE_STANDARD_RTTIEXT (X3DAIS_PointSet, X3DAIS_Geometry)
public:
    X3DAIS_PointSet (const Handle(X3DRendering_PointSet)& thePointSet,
                     const Handle(X3DShape_Appearance)& theAppearance);
    ~X3DAIS_PointSet() override;

    void Compute (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                  const Handle(Prs3d_Presentation)& thePrs,
                  const Standard_Integer theMode) override;

    void ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                           const Standard_Integer theMode) override;
};

}
}

#endif
