/*
 * Opens the X display connection on first use and returns the same one on later calls. Failure is
 * logged and thrown as Base_Exception, and nothing is kept, so the next call tries again.
 */
#include "ModelPrs_DisplayConnection.hxx"

#include <movri/core/Base_Logger.hxx>

#include <movri/core/Base_Exception.hxx>

#include <Standard_Failure.hxx>

#include <cstdlib>
#include <mutex>
#include <string>

namespace movri {
namespace internal {

Handle(Aspect_DisplayConnection) ModelPrs_DisplayConnection::Instance()
{
    static std::mutex aMutex;
    static Handle(Aspect_DisplayConnection) aConnection;

    // Covers both the test and the creation, so two threads cannot open a connection each.
    std::lock_guard<std::mutex> aLock (aMutex);
    if (!aConnection.IsNull()) {
        return aConnection;
    }
    const char* aName = std::getenv ("DISPLAY");
    std::string aReason;
    // An empty DISPLAY counts as unset, and no connection is attempted.
    if (aName == nullptr || *aName == '\0') {
        aReason = "the DISPLAY environment variable is not set";
    } else {
        try {
            aConnection = new Aspect_DisplayConnection();
        } catch (const Standard_Failure& aFailure) {
            aReason = std::string ("no X server answers on \"") + aName + "\"";
            aConnection.Nullify();
        }
    }
    // Also catches a connection object that was created but has no display behind it.
    if (aConnection.IsNull() || aConnection->GetDisplayAspect() == nullptr) {
        aConnection.Nullify();
        MOVRI_LOG (2, "Not created a display connection");
        throw Base_Exception ("cannot open the X display: " + aReason);
    }
    MOVRI_LOG (2, "Created a display connection");
    return aConnection;
}

}
}
