#ifndef _ModelData_PolyVertexSetImpl_HeaderFile
#define _ModelData_PolyVertexSetImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/Base_SharedVector.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

#include <mutex>
#include <vector>

namespace movri {

//! Implementation base of the polygonal vertex sets: vertex coordinates,
//! optional per-vertex colours, the set's own appearance, its placement, and a
//! cache slot for the X3D node made from the set.
//! The X3D node slot: the X3D conversion stores the node it made with
//! SetX3DNode and reuses it while the set is unchanged; every change of the
//! set clears it. The slot is guarded by a mutex (any thread); other members
//! may be read from several threads but not changed while read.
class MOVRICORE_EXPORT ModelData_PolyVertexSetImpl : public Base_HandledObject
{
public:
    ~ModelData_PolyVertexSetImpl() override;

    //! Kind of the set: ModelData_IndexedTriangleSet::GetTypeId() and so on.
    virtual int TypeId() const noexcept = 0;

    std::size_t NumberOfVertices() const noexcept { return myCoords.size(); }
    const std::vector<ModelData_Point>& Coordinates() const noexcept { return myCoords.Get(); }
    //! The coordinates for a holder that only reads them (an X3D node): no
    //! copy is made, and a later change of the set leaves them as they are.
    Base_SharedVector<ModelData_Point>::Share_t SharedCoordinates() const { return myCoords.Share(); }
    //! True when every vertex has a colour.
    bool HasColors() const noexcept { return !myColors.empty() && myColors.size() == myCoords.size(); }
    const std::vector<ModelData_Color>& Colors() const noexcept { return myColors; }

    const ModelData_Appearance& Appearance() const noexcept { return myAppearance; }
    void SetAppearance (const ModelData_Appearance& theAppearance);

    //! Placement of the set's coordinates (identity by default); coordinates are stored untransformed.
    const ModelData_Transformation& Transformation() const noexcept { return myTransformation; }
    void SetTransformation (const ModelData_Transformation& theTrsf);

    Handle(Standard_Transient) X3DNode() const;
    void SetX3DNode (const Handle(Standard_Transient)& theNode) const;

protected:
    //! Appends vertices; theColors is empty or holds one colour per vertex.
    //! Colours are kept only while every vertex has one.
    void AddVertices (const ModelData_Point* thePoints, std::size_t theCount,
                      const ModelData_Color* theColors);
    void Changed();

    Base_SharedVector<ModelData_Point> myCoords;
    std::vector<ModelData_Color> myColors;
    ModelData_Appearance         myAppearance;
    ModelData_Transformation     myTransformation;

private:
    mutable std::mutex                 myNodeMutex;
    mutable Handle(Standard_Transient) myX3DNode;
};

}

#endif
