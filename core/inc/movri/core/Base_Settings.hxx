#ifndef _Base_Settings_HeaderFile
#define _Base_Settings_HeaderFile

#include <movri/core/Base_Macro.hxx>

#include <map>
#include <mutex>

namespace movri {

//! Process-wide switches set by the host. Known ids: ParallelBuilding (0;
//! callers default to true) allows presentations to be built in parallel;
//! RethrowInTryRun (1; callers default to false) makes guarded view-port
//! initialisation rethrow Base_Exception instead of logging it.
//! Thread safe.
class MOVRICORE_EXPORT Base_Settings
{
public:
    enum Id { ParallelBuilding = 0, RethrowInTryRun = 1 };

    //! The process-wide settings.
    static Base_Settings& Default();

    //! The value set for the id, or theDefault when none was set.
    bool BoolValue (int theId, bool theDefault) const;
    void SetBoolValue (int theId, bool theValue);
    //! Forgets the value set for the id.
    void Unset (int theId);

    Base_Settings (const Base_Settings&) = delete;
    Base_Settings& operator= (const Base_Settings&) = delete;

private:
    Base_Settings() = default;

    mutable std::mutex  myMutex;
    std::map<int, bool> myBoolValues;
};

}

#endif
