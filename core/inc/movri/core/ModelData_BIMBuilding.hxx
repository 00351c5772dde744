#ifndef _ModelData_BIMBuilding_HeaderFile
#define _ModelData_BIMBuilding_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMContainer.hxx>

namespace movri {

//! A building of a BIM site. Null by default; the name constructor makes a new one.
class MOVRICORE_EXPORT ModelData_BIMBuilding : public ModelData_BIMContainer
{
public:
    ModelData_BIMBuilding() noexcept = default;
    explicit ModelData_BIMBuilding (const Base_UTF16String& theName);

    static ModelData_TypeId GetTypeId();
    //! The object as this kind; null when it is null or of another kind.
    static ModelData_BIMBuilding Cast (const ModelData_BIMBaseObject& theObject);
};

}

#endif
