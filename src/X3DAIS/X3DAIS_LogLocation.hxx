#ifndef _X3DAIS_LogLocation_HeaderFile
#define _X3DAIS_LogLocation_HeaderFile

#include <movri/core/Base_LoggerLocationInfo.hxx>

#include <string>

namespace movri {
namespace internal {

//! The location record of the X3D appearance conversion's log messages. The
//! file text is kept masked in the binary and unmasked when a record is made.
inline Base_LoggerLocationInfo X3DAIS_LogLocation (const char* theFunction, int theLine)
{
    static const unsigned char THE_MASKED[] = { // "X3DAIS_Helper.cxx" ^ 0x5A
        0x02, 0x69, 0x1e, 0x1b, 0x13, 0x09, 0x05, 0x12, 0x3f, 0x36, 0x2a, 0x3f, 0x28, 0x74, 0x39, 0x22, 0x22 };
    std::string aFile;
    aFile.reserve (sizeof (THE_MASKED));
    for (unsigned char aByte : THE_MASKED) {
        aFile.push_back (static_cast<char> (aByte ^ 0x5A));
    }
    return Base_LoggerLocationInfo (aFile.c_str(), theFunction, theLine);
}

}
}

#endif
