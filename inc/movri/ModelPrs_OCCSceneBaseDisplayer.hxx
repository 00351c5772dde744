#ifndef _ModelPrs_OCCSceneBaseDisplayer_HeaderFile
#define _ModelPrs_OCCSceneBaseDisplayer_HeaderFile

#include <movri/ModelPrs_OCCSceneDataToDisplay.hxx>
#include <movri/ModelPrs_OCCSceneDisplayerData.hxx>

#include <movri/core/Base_Allocator.hxx>
#include <movri/core/Base_ProgressStatus.hxx>

#include <boost/intrusive_ptr.hpp>

#include <list>
#include <memory>
#include <vector>

namespace movri {

class Base_ProgressScope;
namespace internal {

class ModelPrs_MeshingGuard;
class ModelPrs_OCCSceneBackend;

//! Builds and shows the presentations that one Update needs, on the Update
//! thread (and oneTBB workers), before Update returns. Reports every node to
//! the scene's node-changes observer and stops once the status is cancelled.
class MOVRIVIEW_EXPORT ModelPrs_OCCSceneBaseDisplayer
{
public:
    typedef std::vector<boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>> DataVector;
    typedef std::list<ModelPrs_OCCSceneDataToDisplay, Base_Allocator<ModelPrs_OCCSceneDataToDisplay>> OutputList;

    ModelPrs_OCCSceneBaseDisplayer (const Base_ProgressStatus& theProgress, ModelPrs_OCCSceneBackend* theBackend);
    virtual ~ModelPrs_OCCSceneBaseDisplayer();

    //! Reports code 0 for every item, then Display.
    void Start (const DataVector& theItems);

    //! Builds and displays every item.
    virtual void Display (const DataVector& theItems) = 0;

    //! Reports code 5 (cancelled) or 2 and, unless cancelled, builds the item
    //! into theOutput; the build reports its progress within theScope, the
    //! item's share of the Update.
    void BuildOne (const boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>& theItem, OutputList& theOutput,
                   Base_ProgressScope& theScope);

    //! Unless cancelled, displays the list in the context; reports 5 or 3 for
    //! each element.
    void DisplayBuilt (const OutputList& theOutput);

    const Base_ProgressStatus& Progress() const noexcept { return myProgress; }
    ModelPrs_OCCSceneBackend*  Backend() const noexcept { return myBackend; }

    //! Keeps bodies that share faces or edges from being meshed at once by
    //! the threads of this displayer.
    ModelPrs_MeshingGuard& MeshingGuard() const noexcept { return *myMeshingGuard; }

protected:
    Base_ProgressStatus                    myProgress;
    ModelPrs_OCCSceneBackend*              myBackend;
    std::unique_ptr<ModelPrs_MeshingGuard> myMeshingGuard;
};

}
}

#endif
