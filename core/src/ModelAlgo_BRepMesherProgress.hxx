#ifndef _ModelAlgo_BRepMesherProgress_HeaderFile
#define _ModelAlgo_BRepMesherProgress_HeaderFile

#include <movri/core/Base_ProgressScope.hxx>
#include <movri/core/Base_ProgressStatus.hxx>

#include <Message_ProgressIndicator.hxx>

namespace movri {

//! OCCT progress indicator that lets BRepMesh stop when a core progress status
//! is cancelled and, given a scope, moves that scope along with the meshing:
//! each advance of OCCT's position closes a child of the scope of the same
//! share. Called by one meshing thread at a time (OCCT's indicator serialises
//! its updates).
class ModelAlgo_BRepMesherProgress : public Message_ProgressIndicator
{
    DEFINE_STANDARD_RTTIEXT (ModelAlgo_BRepMesherProgress, Message_ProgressIndicator)
public:
    explicit ModelAlgo_BRepMesherProgress (const Base_ProgressStatus& theStatus, Base_ProgressScope* theScope = nullptr)
        : myStatus (theStatus), myScope (theScope) {}

    Standard_Boolean UserBreak() override { return myStatus.WasCanceled() ? Standard_True : Standard_False; }

    void Show (const Message_ProgressScope&, const Standard_Boolean) override
    {
        if (myScope == nullptr) {
            return;
        }
        const double aPosition = GetPosition();
        if (!(aPosition > myShown)) {
            return;
        }
        const double aShare = (aPosition - myShown) * (myScope->Max() - myScope->Min());
        myShown = aPosition;
        Base_ProgressScope aStep (*myScope, static_cast<float> (aShare));
    }

private:
    Base_ProgressStatus myStatus;
    Base_ProgressScope* myScope;
    double              myShown = 0.;
};

}

#endif
