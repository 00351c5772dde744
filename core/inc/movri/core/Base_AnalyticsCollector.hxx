#ifndef _Base_AnalyticsCollector_HeaderFile
#define _Base_AnalyticsCollector_HeaderFile

#include <movri/core/Base_NoAssignment.hxx>

namespace movri {

//! A scope held around core calls made on the library's own behalf so that
//! they are not counted as the host's use. This core counts nothing, so the
//! scope does nothing; it exists so that callers keep the scope.
class Base_AnalyticsCollector : private Base_NoAssignment
{
public:
    Base_AnalyticsCollector() noexcept {}
    ~Base_AnalyticsCollector() {}
};

}

#endif
