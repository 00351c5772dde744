#ifndef _ModelPrs_OCCClippingShape_HeaderFile
#define _ModelPrs_OCCClippingShape_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/helpers/ModelPrs_SpinLock.hxx>

#include <AIS_Shape.hxx>
#include <gp_Ax3.hxx>

namespace movri {
namespace internal {

//! The outline of a clipping plane: a planar face covering the section of the
//! scene box. Refits (ReplaceShape, from the host thread) and presentation
//! computation (rendering thread) are serialised by a one-byte spin lock.
//! Display modes 0, 1 and 2.
class MOVRIVIEW_EXPORT ModelPrs_OCCClippingShape : public AIS_Shape
{
public:
    explicit ModelPrs_OCCClippingShape (const TopoDS_Shape& theShape) : AIS_Shape (theShape) {}
    ~ModelPrs_OCCClippingShape() override;

    Standard_Boolean AcceptDisplayMode (const Standard_Integer theMode) const override
    {
        return theMode >= 0 && theMode <= 2;
    }

    //! Replaces the face under the lock; the box is recomputed on next use.
    void ReplaceShape (const TopoDS_Shape& theShape);

    //! The section of the scene box that the face covers: the plane's frame
    //! and the extent along its X and Y directions.
    struct Section
    {
        gp_Ax3 Frame;
        double UMin, UMax, VMin, VMax;
    };

    //! Stores the section and returns true when it differs from the stored one
    //! (lengths by more than Precision::Confusion(), directions by more than
    //! Precision::Angular()); false, changing nothing, otherwise. The first
    //! section always differs.
    bool ChangeSection (const Section& theSection);

protected:
    void Compute (const Handle(PrsMgr_PresentationManager)& theManager, const Handle(Prs3d_Presentation)& thePrs,
                  const Standard_Integer theMode) override;
    void computeHLR (const Handle(Graphic3d_Camera)& theProjector, const Handle(TopLoc_Datum3D)& theTrsf,
                     const Handle(Prs3d_Presentation)& thePrs) override;

private:
    ModelPrs_SpinLock myLock;
    bool              myHasSection = false;
    Section           mySection {};
};

DEFINE_STANDARD_HANDLE (ModelPrs_OCCClippingShape, AIS_Shape)

}
}

#endif
