#ifndef _ModelPrs_OCCRubberBandInteractiveObject_HeaderFile
#define _ModelPrs_OCCRubberBandInteractiveObject_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <AIS_InteractiveObject.hxx>

namespace movri {
namespace internal {

//! The zoom-to-area rectangle of a view port: a translucent fill and an
//! outline drawn over everything in device pixels from the view's lower-left
//! corner (2D transform persistence, top on-screen-display layer), whatever
//! the camera. Never picked. Both corners start at (0, 0), both parts drawn.
class MOVRIVIEW_EXPORT ModelPrs_OCCRubberBandInteractiveObject : public AIS_InteractiveObject
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCRubberBandInteractiveObject, AIS_InteractiveObject)

public:
    ModelPrs_OCCRubberBandInteractiveObject();
    ~ModelPrs_OCCRubberBandInteractiveObject() override;

    //! Two opposite corners, in any order (pixels). A corner that moves by more
    //! than Precision::Confusion() marks every display mode for recomputation;
    //! true when that happened.
    bool SetCorners (double theX1, double theY1, double theX2, double theY2);
    double X1() const noexcept { return myX1; }
    double Y1() const noexcept { return myY1; }
    double X2() const noexcept { return myX2; }
    double Y2() const noexcept { return myY2; }

    //! The part switches; a change marks every display mode for recomputation.
    void SetDrawOutline (bool theValue);
    void SetDrawFill (bool theValue);

    //! Every mode draws the same rectangle.
    Standard_Boolean AcceptDisplayMode (const Standard_Integer) const override { return Standard_True; }

protected:
    void Compute (const Handle(PrsMgr_PresentationManager)& theManager, const Handle(Prs3d_Presentation)& thePrs,
                  const Standard_Integer theMode) override;
    void ComputeSelection (const Handle(SelectMgr_Selection)&, const Standard_Integer) override {}

private:
    double myX1, myY1;
    double myX2, myY2;
    bool   myDrawOutline;
    bool   myDrawFill;
};

DEFINE_STANDARD_HANDLE (ModelPrs_OCCRubberBandInteractiveObject, AIS_InteractiveObject)

}
}

#endif
