#ifndef _X3DGeometry3D_IndexedFaceSetHelper_HeaderFile
#define _X3DGeometry3D_IndexedFaceSetHelper_HeaderFile

#include <movri/core/X3DGeometry3D_IndexedFaceSet.hxx>

namespace movri {

//! Read-only queries over one indexed face set; the face set must outlive
//! the helper.
class MOVRICORE_EXPORT X3DGeometry3D_IndexedFaceSetHelper
{
public:
    explicit X3DGeometry3D_IndexedFaceSetHelper (const X3DGeometry3D_IndexedFaceSet& theFaceSet)
        : myFaceSet (theFaceSet) {}

    //! Sum over faces of their vertex counts.
    int TotalNumberOfFaceVertices() const { return myFaceSet.TotalNumberOfFaceVertices(); }

    //! Number of triangles of fans over every face (n - 2 per face of n >= 3
    //! vertices).
    int TotalNumberOfFanTriangles() const;

private:
    const X3DGeometry3D_IndexedFaceSet& myFaceSet;
};

}

#endif
