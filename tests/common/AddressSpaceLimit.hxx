#ifndef _AddressSpaceLimit_HeaderFile
#define _AddressSpaceLimit_HeaderFile

#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace movri_test {

//! Limits the address space of this process to what it uses now plus
//! theSpareBytes, so that larger allocations fail; for a child process of a
//! death test. False when the limit cannot be set.
inline bool LimitAddressSpace (rlim_t theSpareBytes)
{
    std::ifstream aStatus ("/proc/self/status");
    std::string aLine;
    while (std::getline (aStatus, aLine)) {
        if (aLine.compare (0, 7, "VmSize:") == 0) {
            const rlim_t aUsed = std::strtoull (aLine.c_str() + 7, nullptr, 10) * 1024u;
            const rlimit aLimit = { aUsed + theSpareBytes, aUsed + theSpareBytes };
            return setrlimit (RLIMIT_AS, &aLimit) == 0;
        }
    }
    return false;
}

}

#endif
