#ifndef _ModelAlgo_BRepMesherProgress_HeaderFile
#define _ModelAlgo_BRepMesherProgress_HeaderFile

#include <movri/core/Base_ProgressStatus.hxx>

#include <Message_ProgressIndicator.hxx>

namespace movri {

//! OCCT progress indicator that lets BRepMesh stop when a core progress status is cancelled.
class ModelAlgo_BRepMesherProgress : public Message_ProgressIndicator
{
    DEFINE_STANDARD_RTTIEXT (ModelAlgo_BRepMesherProgress, Message_ProgressIndicator)
public:
    explicit ModelAlgo_BRepMesherProgress (const Base_ProgressStatus& theStatus) : myStatus (theStatus) {}

    Standard_Boolean UserBreak() override { return myStatus.WasCanceled() ? Standard_True : Standard_False; }
    void Show (const Message_ProgressScope&, const Standard_Boolean) override {}

private:
    Base_ProgressStatus myStatus;
};

}

#endif
