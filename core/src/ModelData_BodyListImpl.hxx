#ifndef _ModelData_BodyListImpl_HeaderFile
#define _ModelData_BodyListImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_Body.hxx>

#include <TopoDS_Compound.hxx>

#include <mutex>
#include <vector>

namespace movri {

//! Implementation of ModelData_BodyList: the bodies and a compound of them
//! built on first request (under a mutex, so concurrent readers are safe).
class ModelData_BodyListImpl : public Base_HandledObject
{
public:
    ModelData_BodyListImpl() = default;
    explicit ModelData_BodyListImpl (const std::vector<ModelData_Body>& theBodies) : myBodies (theBodies) {}

    const std::vector<ModelData_Body>& Bodies() const noexcept { return myBodies; }
    void Append (const ModelData_Body& theBody);
    TopoDS_Compound Compound() const;

private:
    std::vector<ModelData_Body> myBodies;
    mutable std::mutex          myMutex;
    mutable TopoDS_Compound     myCompound;
    mutable bool                myHasCompound = false;
};

}

#endif
