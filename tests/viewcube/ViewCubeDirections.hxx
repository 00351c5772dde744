#ifndef _ViewCubeDirections_HeaderFile
#define _ViewCubeDirections_HeaderFile

namespace movri {
namespace test {

//! The outward direction (signs on x, y, z) of each cube element, by id.
const int THE_CUBE_DIRECTIONS[26][3] = {
    {  1,  0,  0 }, {  0,  1,  0 }, {  0,  0,  1 }, { -1,  0,  0 }, {  0, -1,  0 }, {  0,  0, -1 },
    {  1,  1,  0 }, {  1,  0,  1 }, {  0,  1,  1 }, { -1, -1,  0 }, { -1,  1,  0 }, { -1,  0, -1 },
    { -1,  0,  1 }, {  0, -1, -1 }, {  0, -1,  1 }, {  1, -1,  0 }, {  1,  0, -1 }, {  0,  1, -1 },
    {  1,  1,  1 }, {  1, -1,  1 }, {  1,  1, -1 }, { -1,  1,  1 }, {  1, -1, -1 }, { -1,  1, -1 },
    { -1, -1,  1 }, { -1, -1, -1 }
};

}
}

#endif
