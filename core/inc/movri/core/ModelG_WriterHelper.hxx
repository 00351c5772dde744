#ifndef _ModelG_WriterHelper_HeaderFile
#define _ModelG_WriterHelper_HeaderFile

#include <movri/core/Base_Allocator.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_SceneGraphElement.hxx>

#include <functional>
#include <utility>
#include <vector>

namespace movri {

//! Collects the part occurrences of a model: each part with the path that
//! leads to it. A part placed several times gives one occurrence per path.
class MOVRICORE_EXPORT ModelG_WriterHelper
{
public:
    //! Elements from the first element of the walk down to, and including, the part.
    typedef std::vector<ModelData_SceneGraphElement, Base_Allocator<ModelData_SceneGraphElement>> PathType;
    typedef std::pair<ModelData_Part, PathType>                                                   PartWithPath;
    typedef std::vector<PartWithPath, Base_Allocator<PartWithPath>>                               PartList;
    //! Returns false to leave out an element and everything below it; an empty filter accepts all.
    typedef std::function<bool (const ModelData_SceneGraphElement&)> ElementFilter;

    //! Appends the occurrences of every root of the model, depth first in model order.
    static void AccumulateParts (const ModelData_Model& theModel, const ElementFilter& theFilter, PartList& theParts);

    //! Appends the occurrences below the element (the element included); every path
    //! starts with `theStartPath`.
    static void AccumulateParts (const ModelData_SceneGraphElement& theElement,
                                 const PathType&                    theStartPath,
                                 const ElementFilter&               theFilter,
                                 PartList&                          theParts);
};

}

#endif
