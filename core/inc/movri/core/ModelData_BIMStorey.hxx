#ifndef _ModelData_BIMStorey_HeaderFile
#define _ModelData_BIMStorey_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMContainer.hxx>

namespace movri {

//! A storey of a BIM building. Null by default; the name constructor makes a new one.
class MOVRICORE_EXPORT ModelData_BIMStorey : public ModelData_BIMContainer
{
public:
    ModelData_BIMStorey() noexcept = default;
    explicit ModelData_BIMStorey (const Base_UTF16String& theName);

    static ModelData_TypeId GetTypeId();
    //! The object as this kind; null when it is null or of another kind.
    static ModelData_BIMStorey Cast (const ModelData_BIMBaseObject& theObject);
};

}

#endif
