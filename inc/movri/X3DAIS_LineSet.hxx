#ifndef _X3DAIS_LineSet_HeaderFile
#define _X3DAIS_LineSet_HeaderFile

#include <movri/X3DAIS_Geometry.hxx>
#include <movri/core/X3DRendering_LineSet.hxx>

namespace movri {
namespace internal {

//! Draws an X3D line set as polylines (vertex colours when the node has
//! colours, else the material's diffuse colour); every display mode gives the
//! same presentation. Picked per polyline.
class MOVRIVIEW_EXPORT X3DAIS_LineSet : public X3DAIS_Geometry
{
    DEFINE_STANDARD_RTTIEXT (X3DAIS_LineSet, X3DAIS_Geometry)
public:
    X3DAIS_LineSet (const Handle(X3DRendering_LineSet)& theLineSet,
                    const Handle(X3DShape_Appearance)& theAppearance);
    ~X3DAIS_LineSet() override;

    void Compute (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                  const Handle(Prs3d_Presentation)& thePrs,
                  const Standard_Integer theMode) override;

    void ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                           const Standard_Integer theMode) override;
};

}
}

#endif
