#ifndef _ModelData_BIMRailing_HeaderFile
#define _ModelData_BIMRailing_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMGeometryElement.hxx>

namespace movri {

//! A BIM railing. Null by default; the name constructor makes a new one.
class MOVRICORE_EXPORT ModelData_BIMRailing : public ModelData_BIMGeometryElement
{
public:
    ModelData_BIMRailing() noexcept = default;
    explicit ModelData_BIMRailing (const Base_UTF16String& theName);

    static ModelData_TypeId GetTypeId();
    //! The object as this kind; null when it is null or of another kind.
    static ModelData_BIMRailing Cast (const ModelData_BIMBaseObject& theObject);
};

}

#endif
