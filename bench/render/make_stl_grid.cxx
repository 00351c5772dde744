// make_stl_grid: writes the binary STL of a height-field grid (see StlGrid.hxx)
// for the process comparison, so that big meshes are made, never stored:
//
//   make_stl_grid CELLS out.stl
//
// CELLS x CELLS cells make 2 CELLS^2 triangles (2237 gives 10,008,338 in 500 MB).

#include "StlGrid.hxx"

#include <cstdio>
#include <cstdlib>
#include <string>

int main (int argc, char** argv)
{
    char* anEnd = nullptr;
    const unsigned long aCells = argc == 3 ? std::strtoul (argv[1], &anEnd, 10) : 0;
    if (argc != 3 || anEnd == argv[1] || *anEnd != '\0' || aCells == 0 || aCells > THE_MAX_STL_GRID_CELLS) {
        std::fprintf (stderr, "usage: make_stl_grid CELLS out.stl (CELLS in 1..%u)\n", THE_MAX_STL_GRID_CELLS);
        return 2;
    }
    if (!WriteStlGrid (argv[2], static_cast<unsigned int> (aCells))) {
        std::fprintf (stderr, "make_stl_grid: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
