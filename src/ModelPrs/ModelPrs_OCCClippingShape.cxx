#include <movri/ModelPrs_OCCClippingShape.hxx>

#include <mutex>

namespace movri {
namespace internal {

ModelPrs_OCCClippingShape::~ModelPrs_OCCClippingShape() = default;

void ModelPrs_OCCClippingShape::ReplaceShape (const TopoDS_Shape& theShape)
{
    std::lock_guard<ModelPrs_SpinLock> aLock (myLock);
    SetShape (theShape);
}

void ModelPrs_OCCClippingShape::Compute (const Handle(PrsMgr_PresentationManager)& theManager,
                                         const Handle(Prs3d_Presentation)& thePrs, const Standard_Integer theMode)
{
    std::lock_guard<ModelPrs_SpinLock> aLock (myLock);
    AIS_Shape::Compute (theManager, thePrs, theMode);
}

void ModelPrs_OCCClippingShape::computeHLR (const Handle(Graphic3d_Camera)& theProjector, const Handle(TopLoc_Datum3D)& theTrsf,
                                            const Handle(Prs3d_Presentation)& thePrs)
{
    AIS_Shape::computeHLR (theProjector, theTrsf, thePrs);
}

}
}
