/*
 * Walks a model or a single element and lists the accepted parts, each with the path of elements
 * leading to it. Both AccumulateParts() overloads run a PartCollector, which pushes an assembly or
 * instance on entry and pops it on leaving, so its path matches the current position. New entries
 * are appended to the caller's list, which is not cleared.
 */
#include <movri/core/ModelG_WriterHelper.hxx>

#include <movri/core/ModelData_Assembly.hxx>
#include <movri/core/ModelData_Instance.hxx>

namespace movri {

namespace {

class PartCollector : public ModelData_Model::ElementVisitor
{
public:
    PartCollector (const ModelG_WriterHelper::PathType&      theStartPath,
                   const ModelG_WriterHelper::ElementFilter& theFilter,
                   ModelG_WriterHelper::PartList&            theParts)
        : myPath (theStartPath), myFilter (theFilter), myParts (theParts)
    {
    }

    void Visit (const ModelData_Part& thePart) override
    {
        if (accepts (thePart)) {
            myPath.push_back (thePart);
            myParts.emplace_back (thePart, myPath);
            myPath.pop_back();
        }
    }

    bool VisitEnter (const ModelData_Instance& theInstance) override { return enter (theInstance); }
    // Undoes the push made by enter(), so it must run only for elements whose VisitEnter()
    // returned true.
    void VisitLeave (const ModelData_Instance&) override { myPath.pop_back(); }
    bool VisitEnter (const ModelData_Assembly& theAssembly) override { return enter (theAssembly); }
    void VisitLeave (const ModelData_Assembly&) override { myPath.pop_back(); }

private:
    // An empty filter accepts every element.
    bool accepts (const ModelData_SceneGraphElement& theElement) const { return !myFilter || myFilter (theElement); }

    bool enter (const ModelData_SceneGraphElement& theElement)
    {
        // A rejected element is not pushed, and false tells the traversal to skip its content.
        if (!accepts (theElement)) {
            return false;
        }
        myPath.push_back (theElement);
        return true;
    }

    ModelG_WriterHelper::PathType             myPath;
    // Held by reference like the part list, so both must outlive the collector.
    const ModelG_WriterHelper::ElementFilter& myFilter;
    ModelG_WriterHelper::PartList&            myParts;
};

}

void ModelG_WriterHelper::AccumulateParts (const ModelData_Model& theModel, const ElementFilter& theFilter, PartList& theParts)
{
    PartCollector aCollector (PathType(), theFilter, theParts);
    theModel.Accept (aCollector);
}

void ModelG_WriterHelper::AccumulateParts (const ModelData_SceneGraphElement& theElement,
                                           const PathType&                    theStartPath,
                                           const ElementFilter&               theFilter,
                                           PartList&                          theParts)
{
    // A visited element adds itself to the path, so theStartPath should end with its parent.
    PartCollector aCollector (theStartPath, theFilter, theParts);
    theElement.Accept (aCollector);
}

}
