#ifndef _movri_test_PrivateTempDir_HeaderFile
#define _movri_test_PrivateTempDir_HeaderFile

// Gives the test process a temporary folder of its own before anything of the
// library runs. CTest runs test processes in parallel and the library writes
// its resources below $TMPDIR: tests that delete or rewrite those files must
// not pull them away from other processes.

#include <cstdlib>
#include <string>

#include <ftw.h>
#include <unistd.h>

namespace movri {
namespace test {

class PrivateTempDir
{
public:
    PrivateTempDir()
    {
        const char* aBase = std::getenv ("TMPDIR");
        std::string aTemplate = std::string (aBase && *aBase ? aBase : "/tmp") + "/movri-test-XXXXXX";
        if (::mkdtemp (&aTemplate[0]) != nullptr) {
            myPath = aTemplate;
            ::setenv ("TMPDIR", myPath.c_str(), 1);
        }
    }
    ~PrivateTempDir()
    {
        if (!myPath.empty()) {
            ::nftw (myPath.c_str(), &removeEntry, 16, FTW_DEPTH | FTW_PHYS);
        }
    }

private:
    static int removeEntry (const char* thePath, const struct stat*, int, struct FTW*)
    {
        ::remove (thePath);
        return 0;
    }

    std::string myPath;
};

}
}

#endif
