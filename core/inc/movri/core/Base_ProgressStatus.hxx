#ifndef _Base_ProgressStatus_HeaderFile
#define _Base_ProgressStatus_HeaderFile

#include <movri/core/Base_Macro.hxx>
#include <movri/core/Base_PublicObject.hxx>

namespace movri {

class Base_ProgressScope;

//! Progress and cancellation of one operation. Copies share one state, so a
//! caller keeps a copy to watch or cancel while workers report through
//! Base_ProgressScope. A default-constructed status is valid (not cancelled,
//! value 0). Every operation is safe from any thread, oneTBB workers included.
class MOVRICORE_EXPORT Base_ProgressStatus : public Base_PublicObject
{
public:
    //! A fresh status: value 0, not cancelled.
    Base_ProgressStatus();

    //! Progress in per cent, 0 to 100.
    double Value() const noexcept;

    //! Asks the operation to stop; scopes and workers see it through WasCanceled.
    void Cancel() noexcept;
    bool WasCanceled() const noexcept;

    //! Back to value 0 and not cancelled.
    void Reset() noexcept;

private:
    friend class Base_ProgressScope;
    //! Adds a fraction (0..1 of the whole operation) of completed work.
    void AddDone (double theFraction) const noexcept;
};

}

#endif
