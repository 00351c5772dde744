#ifndef _ModelData_BIMSpace_HeaderFile
#define _ModelData_BIMSpace_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMContainer.hxx>

namespace movri {

//! A space (room or zone) of a BIM storey. Null by default; the name constructor makes a new one.
class MOVRICORE_EXPORT ModelData_BIMSpace : public ModelData_BIMContainer
{
public:
    ModelData_BIMSpace() noexcept = default;
    explicit ModelData_BIMSpace (const Base_UTF16String& theName);

    static ModelData_TypeId GetTypeId();
    //! The object as this kind; null when it is null or of another kind.
    static ModelData_BIMSpace Cast (const ModelData_BIMBaseObject& theObject);
};

}

#endif
