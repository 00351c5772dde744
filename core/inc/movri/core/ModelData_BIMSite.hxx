#ifndef _ModelData_BIMSite_HeaderFile
#define _ModelData_BIMSite_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMContainer.hxx>

namespace movri {

//! A BIM site, the outermost container. Null by default; the name constructor makes a new one.
class MOVRICORE_EXPORT ModelData_BIMSite : public ModelData_BIMContainer
{
public:
    ModelData_BIMSite() noexcept = default;
    explicit ModelData_BIMSite (const Base_UTF16String& theName);

    static ModelData_TypeId GetTypeId();
    //! The object as this kind; null when it is null or of another kind.
    static ModelData_BIMSite Cast (const ModelData_BIMBaseObject& theObject);
};

}

#endif
