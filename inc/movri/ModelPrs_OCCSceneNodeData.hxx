#ifndef _ModelPrs_OCCSceneNodeData_HeaderFile
#define _ModelPrs_OCCSceneNodeData_HeaderFile

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_SceneNodeData.hxx>

#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <AIS_InteractiveObject.hxx>

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <mutex>

namespace movri {
namespace internal {

class ModelPrs_OCCSceneNodeDataManager;

//! The OCCT node data of a scene node: one interactive object.
//!
//! Two roles share this class. A prototype holds the object a builder made for
//! one (geometry, appearance) pair; it lives in the node-data manager's cache
//! and is never displayed. An instance holds a connected object that shows a
//! prototype's object at one node's transformation; nodes carry instances and
//! the interactive context displays them.
//!
//! SetTransformation and Invalidate run on the scene's worker thread under the
//! interactive-context mutex; CreateInstance on building threads under the
//! manager's lock. Remove and the destructor may run on any thread (a node dies
//! where its last handle goes): both lock the scene's mutex, taken from the
//! manager (see ModelPrs_OCCSceneBackend, Threads and locks). The reference
//! count is atomic.
class MOVRIVIEW_EXPORT ModelPrs_OCCSceneNodeData : public ModelPrs_SceneNodeData
{
public:
    //! Holds theObject (may be null: empty data) and takes its local
    //! transformation. No geometry, appearance or manager.
    explicit ModelPrs_OCCSceneNodeData (const Handle(AIS_InteractiveObject)& theObject);
    ~ModelPrs_OCCSceneNodeData() override;

    bool IsNull() const override;
    //! True when both show the same object (two instances of one prototype, or an
    //! instance and its prototype); two empty data are equal.
    bool IsEqual (const ModelPrs_SceneNodeData& theOther) const override;
    //! A new instance showing this (prototype's) object at theTransformation.
    boost::intrusive_ptr<ModelPrs_SceneNodeData> CreateInstance (const ModelData_Transformation& theTransformation) override;
    //! Sets the object's local transformation; the transformation field is not written.
    void SetTransformation (const ModelData_Transformation& theTransformation) override;
    //! Installs an owner that leads from the object back to the node.
    void SetSceneNode (const ModelPrs_SceneNode& theNode) override;
    //! Clears the owner and forgets this instance in the manager.
    void Remove() override;
    //! Takes the object off the interactive context that shows it, if any, then
    //! Remove and forgets the manager: for data whose node a host moved to
    //! another scene. Any thread not holding another scene's mutex; locks this
    //! data's scene mutex.
    void LeaveDisplay();
    //! Marks every display mode for recomputation, the shared prototype's too.
    void Invalidate() override;
    ModelPrs_SceneNodeImpl* SceneNode() const override;

    const Handle(AIS_InteractiveObject)& Object() const noexcept { return myObject; }

    const ModelData_Transformation& Transformation() const noexcept { return myTransformation; }
    void SetTransformationField (const ModelData_Transformation& theTransformation) { myTransformation = theTransformation; }

    const ModelData_Appearance& Appearance() const noexcept { return myAppearance; }
    void SetAppearance (const ModelData_Appearance& theAppearance) { myAppearance = theAppearance; }

    const ModelPrs_Geometry& Geometry() const noexcept { return myGeometry; }
    void SetGeometry (const ModelPrs_Geometry& theGeometry) { myGeometry = theGeometry; }

    const boost::intrusive_ptr<ModelPrs_OCCSceneNodeDataManager>& Manager() const noexcept { return myManager; }
    void SetManager (const boost::intrusive_ptr<ModelPrs_OCCSceneNodeDataManager>& theManager);

private:
    ModelData_Transformation                             myTransformation;
    Handle(AIS_InteractiveObject)                        myObject;
    ModelData_Appearance                                 myAppearance;
    ModelPrs_Geometry                                    myGeometry;
    boost::intrusive_ptr<ModelPrs_OCCSceneNodeDataManager> myManager;
    //! The scene's mutex, kept when the manager goes; null without one.
    std::shared_ptr<std::recursive_mutex>                myDisplayMutex;
};

//! Prepares a built presentation before display so that display needs no
//! further meshing: follows connected objects to what they show and
//! precomputes indexed face sets once (and, once built, label and drawing
//! objects). Not synchronised: do not precompute objects that share one
//! prototype from two threads at once. With theDefaults, the default drawer of
//! the context that will show the object, a B-rep representation object not
//! yet shown computes its presentation ahead too (see
//! ModelPrs_BRepRepresentationContent::Precompute).
MOVRIVIEW_EXPORT void PrecomputePresentation (const Handle(AIS_InteractiveObject)& theObject, int theDisplayMode,
                                              const Handle(Prs3d_Drawer)& theDefaults = Handle(Prs3d_Drawer)());

}
}

#endif
