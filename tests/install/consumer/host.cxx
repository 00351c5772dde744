// The smallest host: one part in a scene, drawn off screen into an image file.
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNodeFactory.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <iostream>

using namespace movri;

int main (int argc, char* argv[])
{
    const char* aPath = argc > 1 ? argv[1] : "part.png";

    // The scene: one part, a box of 100 x 60 x 40.
    ModelPrs_Scene aScene;
    const ModelData_BRepRepresentation aBox (ModelData_ShapeFactory::Create (BRepPrimAPI_MakeBox (100., 60., 40.).Shape()));
    ModelPrs_SceneNode aNode = ModelPrs_SceneNodeFactory().CreateNode (aBox);
    aScene.AddRoot (aNode);

    // The view port opens a hidden window on $DISPLAY.
    ModelPrs_OffscreenViewPort aViewPort;
    aViewPort.Resize (640, 480);
    if (!aViewPort.AttachToScene (aScene)) {
        std::cerr << "no off-screen view port (is DISPLAY set?)\n";
        return 1;
    }

    // After edits: Update builds what changed, Wait lets the scene's worker
    // thread apply it; only then does a grab show the edits.
    aScene.Update();
    aScene.Wait();

    aViewPort.FitAll();
    if (!aViewPort.GrabToImage (aPath)) {
        std::cerr << "cannot write " << aPath << "\n";
        return 1;
    }
    std::cout << "wrote " << aPath << "\n";
    return 0;
}
