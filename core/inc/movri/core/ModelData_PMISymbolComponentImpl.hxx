#ifndef _ModelData_PMISymbolComponentImpl_HeaderFile
#define _ModelData_PMISymbolComponentImpl_HeaderFile

#include <movri/core/ModelData_PMIGraphicalElementComponentImpl.hxx>

namespace movri {

//! Implementation of a PMI symbol component: the symbol type
//! (ModelData_PMISymbolComponent::SymbolType), its 2D position in the element's
//! plane (myOrigin) and its size in model units.
class MOVRICORE_EXPORT ModelData_PMISymbolComponentImpl : public ModelData_PMIGraphicalElementComponentImpl
{
public:
    ModelData_PMISymbolComponentImpl (int theSymbolType, const ModelData_Point2d& thePosition, float theSize);
    ~ModelData_PMISymbolComponentImpl() override;

    int               SymbolType() const noexcept { return mySymbolType; }
    ModelData_Point2d Position() const noexcept { return myOrigin; }
    float             Size() const noexcept { return mySize; }

private:
    int   mySymbolType;
    float mySize;
};

}

#endif
