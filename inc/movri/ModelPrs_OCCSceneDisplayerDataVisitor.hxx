/*
 * Lets code holding a displayer item by its base class run type-specific work, through the visitor
 * passed to Accept.
 */
#ifndef _ModelPrs_OCCSceneDisplayerDataVisitor_HeaderFile
#define _ModelPrs_OCCSceneDisplayerDataVisitor_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

namespace movri {
namespace internal {

class ModelPrs_OCCSceneFlushDisplayerData;
class ModelPrs_OCCSceneGeometryDisplayerData;

//! Double dispatch over the two kinds of displayer data.
class MOVRIVIEW_EXPORT ModelPrs_OCCSceneDisplayerDataVisitor
{
public:
    virtual ~ModelPrs_OCCSceneDisplayerDataVisitor();
    // Both overloads are pure: a concrete visitor must handle each kind, even with an empty body.
    virtual void Visit (ModelPrs_OCCSceneFlushDisplayerData& theData) = 0;
    virtual void Visit (ModelPrs_OCCSceneGeometryDisplayerData& theData) = 0;
};

}
}

#endif
