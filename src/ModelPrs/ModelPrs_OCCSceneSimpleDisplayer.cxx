#include <movri/ModelPrs_OCCSceneSimpleDisplayer.hxx>

#include <movri/core/Base_ProgressScope.hxx>

namespace movri {
namespace internal {

void ModelPrs_OCCSceneSimpleDisplayer::Display (const DataVector& theItems)
{
    Base_ProgressScope aScope (myProgress);
    if (theItems.empty()) {
        return;
    }
    aScope.SetRange (0., static_cast<double> (theItems.size()));
    for (const auto& anItem : theItems) {
        if (myProgress.WasCanceled()) {
            break;
        }
        Base_ProgressScope anItemScope (aScope, 1.f);
        OutputList anOutput;
        {
            Base_ProgressScope aBuildScope (anItemScope, 70.f);
            BuildOne (anItem, anOutput, aBuildScope);
        }
        Base_ProgressScope aDisplayScope (anItemScope, -1.f);
        DisplayBuilt (anOutput);
    }
}

}
}
