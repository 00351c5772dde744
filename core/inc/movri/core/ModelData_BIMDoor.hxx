#ifndef _ModelData_BIMDoor_HeaderFile
#define _ModelData_BIMDoor_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMGeometryElement.hxx>

namespace movri {

//! A BIM door. Null by default; the name constructor makes a new one.
class MOVRICORE_EXPORT ModelData_BIMDoor : public ModelData_BIMGeometryElement
{
public:
    ModelData_BIMDoor() noexcept = default;
    explicit ModelData_BIMDoor (const Base_UTF16String& theName);

    static ModelData_TypeId GetTypeId();
    //! The object as this kind; null when it is null or of another kind.
    static ModelData_BIMDoor Cast (const ModelData_BIMBaseObject& theObject);
};

}

#endif
