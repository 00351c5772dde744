#include "ModelPrs_OCCVisualisationBackendFactory.hxx"

#include "ModelPrs_FontRegistration.hxx"

#include <movri/ModelPrs_AppearanceHelper.hxx>
#include <movri/ModelPrs_AsyncEventDispatcher.hxx>
#include <movri/ModelPrs_OCCClippingManagerBackend.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCSceneNodeDataManager.hxx>
#include <movri/ModelPrs_OCCSelectionManagerBackend.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_SelectionManager.hxx>
#include <movri/ModelPrs_SelectionManagerImpl.hxx>
#include <movri/core/ModelData_ColorObject.hxx>

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

namespace movri {
namespace internal {

namespace {

Handle(Prs3d_Drawer) MakeGhostDrawer()
{
    const ModelData_Color aGhost (0.f, 0.f, 0.f, 0.25f);
    const Quantity_Color aRgb (aGhost.R(), aGhost.G(), aGhost.B(), Quantity_TOC_RGB);
    Graphic3d_MaterialAspect aMaterial;
    ModelPrs_AppearanceHelper::ConvertColorToMaterial (ModelData_ColorObject (aGhost), aMaterial, 0.2f);

    Handle(Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
    aDrawer->SetupOwnShadingAspect();
    aDrawer->ShadingAspect()->SetMaterial (aMaterial, Aspect_TOFM_BOTH_SIDE);
    aDrawer->SetupOwnPointAspect();
    aDrawer->PointAspect()->SetTypeOfMarker (Aspect_TOM_POINT);
    aDrawer->PointAspect()->SetColor (aRgb);
    aDrawer->PointAspect()->SetScale (1.0);
    Handle(Prs3d_LineAspect) aLine = new Prs3d_LineAspect (aRgb, Aspect_TOL_SOLID, 1.0);
    aDrawer->SetLineAspect (aLine);
    aDrawer->SetWireAspect (aLine);
    Handle(Graphic3d_AspectFillArea3d) aFill = new Graphic3d_AspectFillArea3d();
    aFill->SetFrontMaterial (aMaterial);
    aFill->SetBackMaterial (aMaterial);
    aDrawer->ShadingAspect()->SetAspect (aFill);
    aDrawer->SetColor (aRgb);
    aDrawer->SetTransparency (0.75f);
    aDrawer->SetZLayer (Graphic3d_ZLayerId_Default);
    aDrawer->SetMethod (Aspect_TOHM_COLOR);
    aDrawer->SetDisplayMode (1);
    return aDrawer;
}

}

std::shared_ptr<ModelPrs_SceneBackend> ModelPrs_OCCVisualisationBackendFactory::Scene() const
{
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aBackend = std::make_shared<ModelPrs_OCCSceneBackend>();

    std::shared_ptr<ModelPrs_AsyncEventDispatcher> aDispatcher (new ModelPrs_AsyncEventDispatcher());
    aDispatcher->AddListener (aBackend.get());
    aBackend->SetDispatcher (aDispatcher);

    aBackend->SetNodeDataManager (boost::intrusive_ptr<ModelPrs_OCCSceneNodeDataManager> (new ModelPrs_OCCSceneNodeDataManager()));

    ModelPrs_SelectionManagerImpl* aSelection = aBackend->SelectionManager().IsNull()
        ? nullptr : aBackend->SelectionManager().Impl();
    if (aSelection != nullptr) {
        if (auto aSelectionBackend = std::dynamic_pointer_cast<ModelPrs_OCCSelectionManagerBackend> (aSelection->Backend())) {
            aSelectionBackend->SetSceneBackend (aBackend.get());
            aDispatcher->AddListener (aSelectionBackend.get());
        }
    }

    aBackend->SetGhostDrawer (MakeGhostDrawer());
    ModelPrs_FontRegistration::RegisterEmbeddedFonts();
    return aBackend;
}

std::shared_ptr<ModelPrs_ManipulatorBackend> ModelPrs_OCCVisualisationBackendFactory::Manipulator() const
{
    // The manipulator's OCCT backend is not part of this build yet.
    return std::shared_ptr<ModelPrs_ManipulatorBackend>();
}

std::shared_ptr<ModelPrs_SelectionManagerBackend> ModelPrs_OCCVisualisationBackendFactory::SelectionManager() const
{
    return std::make_shared<ModelPrs_OCCSelectionManagerBackend>();
}

std::shared_ptr<ModelPrs_ClippingManagerBackend> ModelPrs_OCCVisualisationBackendFactory::ClippingManager() const
{
    // Bound to a view by the view port that adopts its manager.
    return std::make_shared<ModelPrs_OCCClippingManagerBackend>();
}

std::shared_ptr<ModelPrs_OCCViewPortImplBackend> ModelPrs_OCCVisualisationBackendFactory::OCCViewPort() const
{
    return std::make_shared<ModelPrs_OCCViewPortImplBackend>();
}

}
}
