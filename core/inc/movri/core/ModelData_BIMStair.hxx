#ifndef _ModelData_BIMStair_HeaderFile
#define _ModelData_BIMStair_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMGeometryElement.hxx>

namespace movri {

//! A BIM stair. Null by default; the name constructor makes a new one.
class MOVRICORE_EXPORT ModelData_BIMStair : public ModelData_BIMGeometryElement
{
public:
    ModelData_BIMStair() noexcept = default;
    explicit ModelData_BIMStair (const Base_UTF16String& theName);

    static ModelData_TypeId GetTypeId();
    //! The object as this kind; null when it is null or of another kind.
    static ModelData_BIMStair Cast (const ModelData_BIMBaseObject& theObject);
};

}

#endif
