#ifndef _ModelData_SceneGraphElementUniqueVisitor_HeaderFile
#define _ModelData_SceneGraphElementUniqueVisitor_HeaderFile

#include <movri/core/ModelData_Model.hxx>

#include <unordered_set>

namespace movri {

//! Wraps an element visitor so that each element (part, instance, assembly) is
//! offered to it only once, however often it occurs in the graph: a repeated
//! instance or assembly is not entered again, a repeated part not visited again.
//! The wrapped visitor is referred to, not owned; one wrapper serves one walk at a time.
class MOVRICORE_EXPORT ModelData_SceneGraphElementUniqueVisitor : public ModelData_Model::ElementVisitor
{
public:
    explicit ModelData_SceneGraphElementUniqueVisitor (ModelData_Model::ElementVisitor& theVisitor);
    ~ModelData_SceneGraphElementUniqueVisitor() override;

    void Visit      (const ModelData_Part&     thePart)     override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    void VisitLeave (const ModelData_Instance& theInstance) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    void VisitLeave (const ModelData_Assembly& theAssembly) override;

private:
    ModelData_Model::ElementVisitor& myVisitor;
    std::unordered_set<const void*>  myVisited;
};

}

#endif
