#ifndef _Base_LoggerMessageBuffer_HeaderFile
#define _Base_LoggerMessageBuffer_HeaderFile

#include <movri/core/Base_String.hxx>
#include <movri/core/Base_UTF16String.hxx>

#include <sstream>
#include <string>

namespace movri {

//! Collects one log message as UTF-8 text; anything a std::ostream takes can
//! be written to it, and UTF-16 strings are written as UTF-8.
class Base_LoggerMessageBuffer
{
public:
    Base_LoggerMessageBuffer() = default;
    Base_LoggerMessageBuffer (const Base_LoggerMessageBuffer&) = delete;
    Base_LoggerMessageBuffer& operator= (const Base_LoggerMessageBuffer&) = delete;

    template <typename T>
    Base_LoggerMessageBuffer& operator<< (const T& theValue)
    {
        myStream << theValue;
        return *this;
    }
    Base_LoggerMessageBuffer& operator<< (const Base_UTF16String& theValue)
    {
        myStream << theValue.ToUTF8();
        return *this;
    }
    Base_LoggerMessageBuffer& operator<< (const char16_t* theValue)
    {
        myStream << Base_UTF16String (theValue).ToUTF8();
        return *this;
    }
    Base_LoggerMessageBuffer& operator<< (const Base_String& theValue)
    {
        myStream << theValue.Str();
        return *this;
    }
    //! Stream manipulators such as std::hex.
    Base_LoggerMessageBuffer& operator<< (std::ostream& (*theManipulator) (std::ostream&))
    {
        myStream << theManipulator;
        return *this;
    }

    //! The message so far, UTF-8.
    std::string str() const { return myStream.str(); }

private:
    std::ostringstream myStream;
};

}

#endif
