#ifndef _X3DExp_IndexedFaceSetMerger_HeaderFile
#define _X3DExp_IndexedFaceSetMerger_HeaderFile

#include <movri/core/X3DGeometry3D_IndexedFaceSet.hxx>

#include <NCollection_StdAllocator.hxx>

#include <list>

namespace movri {

//! Merges several indexed face sets into one.
class MOVRICORE_EXPORT X3DExp_IndexedFaceSetMerger
{
public:
    typedef opencascade::handle<X3DGeometry3D_IndexedFaceSet> FaceSetHandle;
    typedef std::list<FaceSetHandle, NCollection_StdAllocator<FaceSetHandle>> FaceSetList;

    //! One face set holding the coordinates and faces of every set of the
    //! list, in list order (null entries are skipped). With theToKeepAttributes,
    //! normals, texture coordinates and colours are carried over when every
    //! set that has coordinates has them (a kind missing in one set is dropped
    //! for all); without it only coordinates and faces are merged. The result
    //! is solid only when every merged set is. An empty list (or one of null
    //! sets only) gives a face set without faces, never null.
    static FaceSetHandle Merge (const FaceSetList& theFaceSets, bool theToKeepAttributes);
};

}

#endif
