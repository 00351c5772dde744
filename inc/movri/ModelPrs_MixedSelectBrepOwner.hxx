#ifndef _ModelPrs_MixedSelectBrepOwner_HeaderFile
#define _ModelPrs_MixedSelectBrepOwner_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <StdSelect_BRepOwner.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

namespace movri {
namespace internal {

//! Owner of the per-face sensitive entities of a B-rep object (or of a placed
//! instance of one). It knows both the whole (main) shape and its face and
//! reports one of them: in whole-shape mode (`TopAbs_SHAPE`, the initial mode)
//! the main shape, in face mode (`TopAbs_FACE`) the face. One set of entities
//! thus serves whole-object picking and face picking.
//!
//! The shape of the base class is always the shape reported now. Owners are
//! used on the thread that picks and highlights; no locking of their own.
class MOVRIVIEW_EXPORT ModelPrs_MixedSelectBrepOwner : public StdSelect_BRepOwner
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_MixedSelectBrepOwner, StdSelect_BRepOwner)

public:
    //! Switches an owner to a mode for one scope and back on leaving it; the
    //! last mode is then the temporary one, so that a highlight made while
    //! switched is undone the right way later. A null handle does nothing.
    class MOVRIVIEW_EXPORT TempMode
    {
    public:
        TempMode (const Handle(ModelPrs_MixedSelectBrepOwner)& theOwner, TopAbs_ShapeEnum theMode);
        ~TempMode();

        TempMode (const TempMode&) = delete;
        TempMode& operator= (const TempMode&) = delete;

    private:
        const Handle(ModelPrs_MixedSelectBrepOwner)& myOwner;
        TopAbs_ShapeEnum myPreviousMode;
        TopAbs_ShapeEnum myTempMode;
    };

    //! Reports theMainShape first; theFaceShape is the other shape.
    ModelPrs_MixedSelectBrepOwner (const TopoDS_Shape& theMainShape,
                                   const TopoDS_Shape& theFaceShape,
                                   const Handle(SelectMgr_SelectableObject)& theSelectable,
                                   int thePriority,
                                   bool theFromDecomposition);

    //! An owner without shapes.
    explicit ModelPrs_MixedSelectBrepOwner (int thePriority = 0);

    ~ModelPrs_MixedSelectBrepOwner() override;

    //! Switches what the owner reports (`TopAbs_SHAPE` or `TopAbs_FACE`);
    //! nothing when it already is in that mode.
    void ActivateMode (TopAbs_ShapeEnum theMode);

    //! The mode the owner reports in now.
    TopAbs_ShapeEnum Mode() const { return myMode; }

    //! The mode the owner was last switched to, highlighted or unhighlighted in.
    TopAbs_ShapeEnum LastMode() const { return myLastMode; }

    //! The whole shape, whatever is reported now.
    TopoDS_Shape GetMainShape() const;

    //! The face, whatever is reported now.
    TopoDS_Shape GetFaceShape() const;

    Standard_Boolean IsHilighted (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                  const Standard_Integer theMode = 0) const override;

    void HilightWithColor (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                           const Handle(Prs3d_Drawer)& theStyle,
                           const Standard_Integer theMode) override;

    void Unhilight (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                    const Standard_Integer theMode = 0) override;

    void Clear (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                const Standard_Integer theMode = 0) override;

    void UpdateHighlightTrsf (const Handle(V3d_Viewer)& theViewer,
                              const Handle(PrsMgr_PresentationManager)& theManager,
                              const Standard_Integer theDispMode) override;

private:
    bool IsWhole() const { return myMode == TopAbs_SHAPE || myLastMode == TopAbs_SHAPE; }
    bool IsFace() const { return myMode == TopAbs_FACE || myLastMode == TopAbs_FACE; }

private:
    TopAbs_ShapeEnum myMode;
    TopAbs_ShapeEnum myLastMode;
    TopoDS_Shape     myOtherShape;
};

}
}

#endif
