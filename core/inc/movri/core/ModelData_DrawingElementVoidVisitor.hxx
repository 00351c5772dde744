#ifndef _ModelData_DrawingElementVoidVisitor_HeaderFile
#define _ModelData_DrawingElementVoidVisitor_HeaderFile

#include <movri/core/ModelData_DrawingElementVisitor.hxx>

namespace movri {

//! A drawing element visitor that does nothing for any kind; override the kinds you handle.
class MOVRICORE_EXPORT ModelData_DrawingElementVoidVisitor : public ModelData_DrawingElementVisitor
{
public:
    ~ModelData_DrawingElementVoidVisitor() override;
};

}

#endif
