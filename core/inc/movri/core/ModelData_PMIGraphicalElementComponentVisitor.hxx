/*
 * Gives double dispatch over PMI components: a component's Accept picks the overload for its kind,
 * sparing callers a cast.
 */
#ifndef _ModelData_PMIGraphicalElementComponentVisitor_HeaderFile
#define _ModelData_PMIGraphicalElementComponentVisitor_HeaderFile

#include <movri/core/Base_Macro.hxx>

namespace movri {

class ModelData_PMIOutlinedComponent;
class ModelData_PMITextComponent;
class ModelData_PMITriangulatedComponent;

//! One operation per PMI component kind; each does nothing by default.
class MOVRICORE_EXPORT ModelData_PMIGraphicalElementComponentVisitor
{
public:
    virtual ~ModelData_PMIGraphicalElementComponentVisitor();
    // Overriding just one overload in a derived class hides the other two from calls through that
    // class, unless a using declaration restores them.
    virtual void Visit (const ModelData_PMITriangulatedComponent& theComponent);
    virtual void Visit (const ModelData_PMITextComponent&         theComponent);
    virtual void Visit (const ModelData_PMIOutlinedComponent&     theComponent);
};

}

#endif
