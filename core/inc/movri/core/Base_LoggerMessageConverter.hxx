#ifndef _Base_LoggerMessageConverter_HeaderFile
#define _Base_LoggerMessageConverter_HeaderFile

#include <movri/core/Base_LoggerMessageBuffer.hxx>
#include <movri/core/Base_UTF16String.hxx>

#include <string>

namespace movri {

//! Turns a collected UTF-8 message into the UTF-16 text the logger takes.
class Base_LoggerMessageConverter
{
public:
    static Base_UTF16String Convert (const std::string& theUTF8) { return Base_UTF16String (theUTF8); }
    static Base_UTF16String Convert (const Base_LoggerMessageBuffer& theBuffer) { return Base_UTF16String (theBuffer.str()); }
};

}

#endif
