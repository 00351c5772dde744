#ifndef _SolidGrid_HeaderFile
#define _SolidGrid_HeaderFile

// An assembly of many solids for benchmarks and their pictures' tests: a
// square grid of solids, in turn a box with a hole through it, a cylinder and
// a sphere, each a body of its own (a copy, not a placed instance of one).

#include <TopoDS_Shape.hxx>

//! Solids in the assembly that the process comparison renders.
constexpr int THE_SOLID_GRID_COUNT = 2000;

//! A compound of theCount solids in a square grid, row by row along X.
TopoDS_Shape MakeSolidGrid (int theCount);

#endif
