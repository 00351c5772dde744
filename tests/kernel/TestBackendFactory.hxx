#ifndef _TestBackendFactory_HeaderFile
#define _TestBackendFactory_HeaderFile

#include <movri/ModelPrs_SceneBackend.hxx>

namespace movri {
namespace kerneltest {

//! Scene backend of the test factory: counts Update and Wait calls.
class TestSceneBackend : public internal::ModelPrs_SceneBackend
{
public:
    void Update (const Base_ProgressStatus& theStatus) override;
    void Wait() override;

    int NbUpdates = 0;
    int NbWaits   = 0;
};

//! True when the test factory was installed before the first Instance() call.
bool TestFactoryInstalled();

}
}

#endif
