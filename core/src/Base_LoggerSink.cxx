/*
 * Gives the logger's sink base class its defaulted, out-of-line destructor.
 */
#include <movri/core/Base_LoggerSink.hxx>

namespace movri {

Base_LoggerSink::~Base_LoggerSink() = default;

}
