#include <movri/ModelPrs_OCCBaseOpenGlGraphicDriver.hxx>

#include <Graphic3d_Layer.hxx>
#include <OpenGl_View.hxx>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCBaseOpenGlGraphicDriver, OpenGl_GraphicDriver)

ModelPrs_OCCBaseOpenGlGraphicDriver::ModelPrs_OCCBaseOpenGlGraphicDriver (
    const Handle(Aspect_DisplayConnection)& theConnection, bool theToInitialize)
    : OpenGl_GraphicDriver (theConnection, theToInitialize)
{
}

ModelPrs_OCCBaseOpenGlGraphicDriver::~ModelPrs_OCCBaseOpenGlGraphicDriver() = default;

Handle(Graphic3d_CView) ModelPrs_OCCBaseOpenGlGraphicDriver::CreateView (const Handle(Graphic3d_StructureManager)& theMgr)
{
    Handle(OpenGl_View) aView = DoCreateView (theMgr);
    myMapOfView.Add (aView);
    for (NCollection_List<Handle(Graphic3d_Layer)>::Iterator aLayerIter (myLayers); aLayerIter.More(); aLayerIter.Next()) {
        const Handle(Graphic3d_Layer)& aLayer = aLayerIter.Value();
        aView->InsertLayerAfter (aLayer->LayerId(), aLayer->LayerSettings(), Graphic3d_ZLayerId_UNKNOWN);
    }
    return aView;
}

}
}
