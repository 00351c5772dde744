#ifndef _StlGrid_HeaderFile
#define _StlGrid_HeaderFile

// A binary STL of a height field over a square grid of n x n unit cells, two
// triangles a cell: gentle waves with one crease along the middle column of
// grid lines, so that the mesh has feature edges inside as well as on its
// border. The same n gives the same bytes.

#include <string>

//! Writes the grid of theCells x theCells cells to thePath; false when the
//! file cannot be written or theCells is outside 1..THE_MAX_STL_GRID_CELLS.
bool WriteStlGrid (const std::string& thePath, unsigned int theCells);

//! The largest grid written: its triangle count fits the file's 32-bit count.
constexpr unsigned int THE_MAX_STL_GRID_CELLS = 46340;

#endif
