#ifndef _ModelData_PolyShapeListImpl_HeaderFile
#define _ModelData_PolyShapeListImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_PolyVertexSet.hxx>

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

#include <mutex>
#include <vector>

namespace movri {

//! Implementation of ModelData_PolyShapeList: the sets in order, and a cache
//! slot for the X3D node made from the whole list (see
//! ModelData_PolyVertexSetImpl: the X3D conversion fills it, changes of the
//! list clear it; changes of a contained set do not, so the conversion should
//! not cache a list whose sets may still change).
class MOVRICORE_EXPORT ModelData_PolyShapeListImpl : public Base_HandledObject
{
public:
    ModelData_PolyShapeListImpl() = default;
    ~ModelData_PolyShapeListImpl() override;

    const std::vector<ModelData_PolyVertexSet>& Sets() const noexcept { return mySets; }
    void Append (const ModelData_PolyVertexSet& theSet);

    Handle(Standard_Transient) X3DNode() const;
    void SetX3DNode (const Handle(Standard_Transient)& theNode) const;

private:
    std::vector<ModelData_PolyVertexSet> mySets;
    mutable std::mutex                   myNodeMutex;
    mutable Handle(Standard_Transient)   myX3DNode;
};

}

#endif
