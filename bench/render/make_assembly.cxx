// make_assembly: writes a B-rep compound of many solids for the process
// comparison (see compare_processes.sh), so that no big file is stored:
//
//   make_assembly [--count N] out.brep
//
// The solids stand in a square grid, in turn a box with a hole through it, a
// cylinder and a sphere, each a body of its own (2,000 by default). The exit
// status is 0 when the file was written.

#include "SolidGrid.hxx"

#include <BRepTools.hxx>

#include <cstdio>
#include <cstdlib>
#include <string>

int main (int argc, char** argv)
{
    int aCount = THE_SOLID_GRID_COUNT;
    std::string anOut;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--count" && i + 1 < argc) {
            aCount = std::atoi (argv[++i]);
        } else {
            anOut = anArg;
        }
    }
    if (anOut.empty() || aCount < 1) {
        std::fprintf (stderr, "usage: make_assembly [--count N] out.brep\n");
        return 2;
    }
    if (!BRepTools::Write (MakeSolidGrid (aCount), anOut.c_str())) {
        std::fprintf (stderr, "make_assembly: cannot write %s\n", anOut.c_str());
        return 1;
    }
    return 0;
}
