#ifndef _ModelData_BIMRoof_HeaderFile
#define _ModelData_BIMRoof_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMGeometryElement.hxx>

namespace movri {

//! A BIM roof. Null by default; the name constructor makes a new one.
class MOVRICORE_EXPORT ModelData_BIMRoof : public ModelData_BIMGeometryElement
{
public:
    ModelData_BIMRoof() noexcept = default;
    explicit ModelData_BIMRoof (const Base_UTF16String& theName);

    static ModelData_TypeId GetTypeId();
    //! The object as this kind; null when it is null or of another kind.
    static ModelData_BIMRoof Cast (const ModelData_BIMBaseObject& theObject);
};

}

#endif
