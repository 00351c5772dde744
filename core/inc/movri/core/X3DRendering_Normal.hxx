/*
 * Holds normals in a growing list that an indexed face set reads by coordinate index.
 */
#ifndef _X3DRendering_Normal_HeaderFile
#define _X3DRendering_Normal_HeaderFile

#include <movri/core/X3DCore_X3DNode.hxx>

#include <NCollection_Vec3.hxx>

#include <vector>

namespace movri {

//! A list of normal vectors (floats, 0-based); not necessarily normalised.
class MOVRICORE_EXPORT X3DRendering_Normal : public X3DCore_X3DNode
{
    DEFINE_STANDARD_RTTIEXT (X3DRendering_Normal, X3DCore_X3DNode)
public:
    // Starts empty; fill it with Append.
    X3DRendering_Normal() = default;
    ~X3DRendering_Normal() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    int Size() const { return static_cast<int> (myVectors.size()); }
    //! Throws Standard_OutOfRange outside 0..Size()-1.
    const NCollection_Vec3<float>& Value (int theIndex) const;
    // Order matters: entry i belongs to coordinate i of the face set. The vector is stored as
    // given, without scaling to unit length.
    void Append (const NCollection_Vec3<float>& theVector) { myVectors.push_back (theVector); }
    // Changes capacity only, not Size().
    void Reserve (int theSize) { myVectors.reserve (static_cast<size_t> (theSize)); }

private:
    std::vector<NCollection_Vec3<float>> myVectors;
};

}

#endif
