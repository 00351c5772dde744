/*
 * Stores the message of an exception; a null C string becomes an empty message.
 */
#include <movri/core/Base_Exception.hxx>

namespace movri {

Base_Exception::Base_Exception (const char* theMessage) : myMessage (theMessage ? theMessage : "") {}

Base_Exception::Base_Exception (const std::string& theMessage) : myMessage (theMessage) {}

Base_Exception::~Base_Exception() = default;

}
