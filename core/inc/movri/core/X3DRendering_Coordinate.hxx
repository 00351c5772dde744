#ifndef _X3DRendering_Coordinate_HeaderFile
#define _X3DRendering_Coordinate_HeaderFile

#include <movri/core/X3DCore_X3DNode.hxx>

#include <gp_XYZ.hxx>

#include <vector>

namespace movri {

class ModelData_Point;

//! A list of 3D points in X3D units (0-based).
class MOVRICORE_EXPORT X3DRendering_Coordinate : public X3DCore_X3DNode
{
    DEFINE_STANDARD_RTTIEXT (X3DRendering_Coordinate, X3DCore_X3DNode)
public:
    X3DRendering_Coordinate() = default;
    ~X3DRendering_Coordinate() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    int Size() const { return static_cast<int> (myPoints.size()); }
    //! Throws Standard_OutOfRange outside 0..Size()-1.
    ModelData_Point Value (int theIndex) const;
    //! Throws Standard_OutOfRange outside 0..Size()-1.
    const gp_XYZ& XYZ (int theIndex) const;
    void Append (const gp_XYZ& thePoint) { myPoints.push_back (thePoint); }
    void Reserve (int theSize) { myPoints.reserve (static_cast<size_t> (theSize)); }
    //! Replaces every point.
    void Assign (std::vector<gp_XYZ>&& thePoints) { myPoints = std::move (thePoints); }
    //! Every point, 0-based.
    const std::vector<gp_XYZ>& Points() const { return myPoints; }

private:
    std::vector<gp_XYZ> myPoints;
};

}

#endif
