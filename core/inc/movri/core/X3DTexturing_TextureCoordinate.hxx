/*
 * Keeps 2D texture coordinates in a list that grows at its end through Append and is read by
 * index. Append and Reserve may move the storage, which invalidates references into the list.
 */
#ifndef _X3DTexturing_TextureCoordinate_HeaderFile
#define _X3DTexturing_TextureCoordinate_HeaderFile

#include <movri/core/X3DCore_X3DNode.hxx>

#include <gp_XY.hxx>

#include <vector>

namespace movri {

class ModelData_Point2d;

//! A list of 2D texture coordinates (0-based).
class MOVRICORE_EXPORT X3DTexturing_TextureCoordinate : public X3DCore_X3DNode
{
    DEFINE_STANDARD_RTTIEXT (X3DTexturing_TextureCoordinate, X3DCore_X3DNode)
public:
    X3DTexturing_TextureCoordinate() = default;
    ~X3DTexturing_TextureCoordinate() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    int Size() const { return static_cast<int> (myPoints.size()); }
    //! Throws Standard_OutOfRange outside 0..Size()-1.
    ModelData_Point2d Value (int theIndex) const;
    const gp_XY& XY (int theIndex) const;
    void Append (const gp_XY& thePoint) { myPoints.push_back (thePoint); }
    // Changes the capacity, not Size(). theSize must not be negative: the cast would turn -1 into
    // the largest size_t and the vector would throw std::length_error.
    void Reserve (int theSize) { myPoints.reserve (static_cast<size_t> (theSize)); }

private:
    std::vector<gp_XY> myPoints;
};

}

#endif
