/*
 * Wraps another visitor and forwards an element only the first time its implementation is met, so
 * shared parts and subassemblies are reported once. One set covers parts, instances and
 * assemblies, and these methods do not clear it, so a second walk with the same object skips what
 * the first one saw.
 */
#include <movri/core/ModelData_SceneGraphElementUniqueVisitor.hxx>

#include <movri/core/ModelData_Assembly.hxx>
#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_Part.hxx>

namespace movri {

ModelData_SceneGraphElementUniqueVisitor::ModelData_SceneGraphElementUniqueVisitor (ModelData_Model::ElementVisitor& theVisitor)
    : myVisitor (theVisitor)
{
}

ModelData_SceneGraphElementUniqueVisitor::~ModelData_SceneGraphElementUniqueVisitor() = default;

void ModelData_SceneGraphElementUniqueVisitor::Visit (const ModelData_Part& thePart)
{
    if (myVisited.insert (thePart.Impl()).second) {
        myVisitor.Visit (thePart);
    }
}

bool ModelData_SceneGraphElementUniqueVisitor::VisitEnter (const ModelData_Instance& theInstance)
{
    // The insertion comes first, so an element whose entry the wrapped visitor refuses still
    // counts as visited and is not offered again.
    return myVisited.insert (theInstance.Impl()).second && myVisitor.VisitEnter (theInstance);
}

void ModelData_SceneGraphElementUniqueVisitor::VisitLeave (const ModelData_Instance& theInstance)
{
    // No lookup is needed: the walk calls this only after VisitEnter returned true.
    myVisitor.VisitLeave (theInstance);
}

bool ModelData_SceneGraphElementUniqueVisitor::VisitEnter (const ModelData_Assembly& theAssembly)
{
    return myVisited.insert (theAssembly.Impl()).second && myVisitor.VisitEnter (theAssembly);
}

void ModelData_SceneGraphElementUniqueVisitor::VisitLeave (const ModelData_Assembly& theAssembly)
{
    myVisitor.VisitLeave (theAssembly);
}

}
