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

    //! Two opposite corners, in any order (pixels). Takes effect at the next Compute.
    void SetCorners (double theX1, double theY1, double theX2, double theY2) noexcept
    {
        myX1 = theX1; myY1 = theY1; myX2 = theX2; myY2 = theY2;
    }
    double X1() const noexcept { return myX1; }
    double Y1() const noexcept { return myY1; }
    double X2() const noexcept { return myX2; }
    double Y2() const noexcept { return myY2; }

    bool DrawOutline() const noexcept { return myDrawOutline; }
    void SetDrawOutline (bool theValue) noexcept { myDrawOutline = theValue; }
    bool DrawFill() const noexcept { return myDrawFill; }
    void SetDrawFill (bool theValue) noexcept { myDrawFill = theValue; }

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
