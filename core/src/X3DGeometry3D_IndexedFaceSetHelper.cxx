/*
 * Counts the triangles obtained by fanning each face: n corners give n - 2, so a pentagon adds 3,
 * and faces under three corners add none.
 */
#include <movri/core/X3DGeometry3D_IndexedFaceSetHelper.hxx>

namespace movri {

int X3DGeometry3D_IndexedFaceSetHelper::TotalNumberOfFanTriangles() const
{
    int aTotal = 0;
    const int aNbFaces = myFaceSet.NumberOfFaces();
    for (int aFace = 0; aFace < aNbFaces; ++aFace) {
        const int aCount = myFaceSet.NumberOfVertices (aFace);
        if (aCount >= 3) {
            aTotal += aCount - 2;
        }
    }
    return aTotal;
}

}
