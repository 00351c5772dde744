#ifndef _X3DRendering_Coordinate_HeaderFile
#define _X3DRendering_Coordinate_HeaderFile

#include <movri/core/Base_SharedVector.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/X3DCore_X3DNode.hxx>

#include <gp_XYZ.hxx>

#include <vector>

namespace movri {

//! A list of 3D points in X3D units (0-based). The points may be those of a
//! vertex set, held without a copy (see Share()).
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
    gp_XYZ XYZ (int theIndex) const;
    void Append (const gp_XYZ& thePoint) { myPoints.Change().emplace_back (thePoint); }
    void Reserve (int theSize) { myPoints.Change().reserve (static_cast<size_t> (theSize)); }
    //! Replaces every point by thePoints, held as they are without a copy
    //! (a vertex set's coordinates); null is no point.
    void Share (const Base_SharedVector<ModelData_Point>::Share_t& thePoints) { myPoints.Assign (thePoints); }
    //! Every point, 0-based.
    const std::vector<ModelData_Point>& Points() const { return myPoints.Get(); }

private:
    Base_SharedVector<ModelData_Point> myPoints;
};

}

#endif
