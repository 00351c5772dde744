#ifndef _ModelData_BIMPlate_HeaderFile
#define _ModelData_BIMPlate_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMGeometryElement.hxx>

namespace movri {

//! A BIM plate (a thin planar element such as a panel). Null by default; the name constructor makes a new one.
class MOVRICORE_EXPORT ModelData_BIMPlate : public ModelData_BIMGeometryElement
{
public:
    ModelData_BIMPlate() noexcept = default;
    explicit ModelData_BIMPlate (const Base_UTF16String& theName);

    static ModelData_TypeId GetTypeId();
    //! The object as this kind; null when it is null or of another kind.
    static ModelData_BIMPlate Cast (const ModelData_BIMBaseObject& theObject);
};

}

#endif
