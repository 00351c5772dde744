#ifndef _ModelData_BIMSlab_HeaderFile
#define _ModelData_BIMSlab_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMGeometryElement.hxx>

namespace movri {

//! A BIM slab (floor or ceiling plate). Null by default; the name constructor makes a new one.
class MOVRICORE_EXPORT ModelData_BIMSlab : public ModelData_BIMGeometryElement
{
public:
    ModelData_BIMSlab() noexcept = default;
    explicit ModelData_BIMSlab (const Base_UTF16String& theName);

    static ModelData_TypeId GetTypeId();
    //! The object as this kind; null when it is null or of another kind.
    static ModelData_BIMSlab Cast (const ModelData_BIMBaseObject& theObject);
};

}

#endif
