#ifndef _ModelPrs_OCCScenePresentationBuilder_HeaderFile
#define _ModelPrs_OCCScenePresentationBuilder_HeaderFile

#include <movri/ModelPrs_OCCSceneBaseDisplayer.hxx>

namespace movri {

class Base_ProgressScope;
class ModelAlgo_BRepMesherParameters;
class ModelData_Body;

namespace internal {

class ModelPrs_MeshingGuard;

//! The work of one displayer data: builds the node's presentation through the
//! scene's node-data manager (meshing B-rep bodies first when they carry no
//! triangulation), or computes a pending representation and builds what it
//! yields. Built objects are appended to the output list; failures are logged
//! and reported per node (code 6). Progress is reported within the item's
//! scope of the Update. Runs on the Update thread or oneTBB workers.
class ModelPrs_OCCScenePresentationBuilder
{
public:
    static void Visit (ModelPrs_OCCSceneBaseDisplayer&                             theDisplayer,
                       const boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>& theItem,
                       ModelPrs_OCCSceneBaseDisplayer::OutputList&                 theOutput,
                       const Base_ProgressStatus&                                  theProgress,
                       Base_ProgressScope&                                         theScope);

    //! Meshes the body unless its shape holds a triangulation already; guarded
    //! as "BuildTriangulation". Returns the guard's result. With a scope, the
    //! meshing moves it as it goes (OCCT's progress range of the mesher); with
    //! a meshing guard, the body's faces and edges are claimed while it is meshed.
    static bool BuildTriangulation (const ModelData_Body&                 theBody,
                                    const ModelAlgo_BRepMesherParameters& theParameters,
                                    const Base_ProgressStatus&            theStatus,
                                    Base_ProgressScope*                   theScope = nullptr,
                                    ModelPrs_MeshingGuard*                theGuard = nullptr);
};

}
}

#endif
