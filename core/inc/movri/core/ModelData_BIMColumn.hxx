#ifndef _ModelData_BIMColumn_HeaderFile
#define _ModelData_BIMColumn_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMGeometryElement.hxx>

namespace movri {

//! A BIM column. Null by default; the name constructor makes a new one.
class MOVRICORE_EXPORT ModelData_BIMColumn : public ModelData_BIMGeometryElement
{
public:
    ModelData_BIMColumn() noexcept = default;
    explicit ModelData_BIMColumn (const Base_UTF16String& theName);

    static ModelData_TypeId GetTypeId();
    //! The object as this kind; null when it is null or of another kind.
    static ModelData_BIMColumn Cast (const ModelData_BIMBaseObject& theObject);
};

}

#endif
