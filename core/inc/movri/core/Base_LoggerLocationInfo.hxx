#ifndef _Base_LoggerLocationInfo_HeaderFile
#define _Base_LoggerLocationInfo_HeaderFile

#include <movri/core/Base_Macro.hxx>

#include <string>

namespace movri {

//! Where a log record was made: source file, function signature and line.
//! MOVRI_LOG fills it from __FILE__, __PRETTY_FUNCTION__ and __LINE__.
class MOVRICORE_EXPORT Base_LoggerLocationInfo
{
public:
    Base_LoggerLocationInfo() = default;
    //! Null texts are taken as empty.
    Base_LoggerLocationInfo (const char* theFile, const char* theFunction, int theLine)
        : myFile (theFile ? theFile : ""), myFunction (theFunction ? theFunction : ""), myLine (theLine) {}

    const std::string& File() const noexcept { return myFile; }
    const std::string& Function() const noexcept { return myFunction; }
    int Line() const noexcept { return myLine; }

private:
    std::string myFile;
    std::string myFunction;
    int         myLine = 0;
};

}

#endif
