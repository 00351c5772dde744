#ifndef _movri_helpers_exceptions_HeaderFile
#define _movri_helpers_exceptions_HeaderFile

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/Base_Settings.hxx>

#include <utility>

namespace movri {
namespace internal {

//! Runs theCallable and returns its result, converted to R.
//!
//! A Base_Exception thrown by the callable is rethrown when the core setting
//! Base_Settings::RethrowInTryRun (id 1, default false) is true; otherwise it
//! is logged at level 4 as "Exception was thrown! Reason: " followed by its
//! text, and theDefault is returned. Any other exception passes through
//! unchanged.
//!
//! Guards view-port initialisation, whose failure a host sees as a false
//! result rather than an exception unless it asked for the rethrow:
//! @code
//!   bool anOk = movri_try_run ([&] { return aBackend->Initialize(); }, false);
//! @endcode
//!
//! The log record's location is this file, the signature of the template
//! instance and the line of the log statement below.
//!
//! Thread safety: as safe as the callable; the setting and the logger may be
//! read from any thread.
//!
//! Exceptions: only what the callable throws, as described above; the
//! logging itself never throws.
//!
//! @param theCallable  a callable without arguments whose result converts to R
//! @param theDefault   the result after a logged Base_Exception
//! @return the callable's result, or theDefault
//!
//! Notes for callers:
//! - The callable runs exactly once.
//! - Destructors of the callable's locals have run before the log is made.
//! - The setting is read at the moment of the failure, so a host may change
//!   it at any time.
//! - std::bad_alloc and every other exception type are not caught here.
//! - The default is returned by value.
//! - R must be copy- or move-constructible.
//! - The callable may be a mutable lambda.
//!
//! Names follow the library's helper convention (lower case with
//! underscores) because this is a free function template rather than a
//! class member.
//!
//! The logger builds the message only when it accepts level 4.
//! See Base_Logger for levels and sinks.
//!
//! Related: ModelPrs_OCCHelper::logged_try_run guards calls into OCCT and
//! catches everything; this guard catches only Base_Exception, so that
//! programming errors and allocation failures still reach the host.
//!
//! Example of a host asking for the rethrow while debugging:
//! @code
//!   Base_Settings::Default().SetBoolValue (Base_Settings::RethrowInTryRun, true);
//! @endcode
//!
template <typename F, typename R>
R movri_try_run (F&& theCallable, R theDefault)
{
    try {
        return std::forward<F> (theCallable)();
    } catch (const Base_Exception& anException) {
        if (Base_Settings::Default().BoolValue (Base_Settings::RethrowInTryRun, false)) {
            throw;
        }
        MOVRI_LOG (4, "Exception was thrown! Reason: " << anException.What());
    }
    return theDefault;
}

}
}

#endif
