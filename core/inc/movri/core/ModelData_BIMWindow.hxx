#ifndef _ModelData_BIMWindow_HeaderFile
#define _ModelData_BIMWindow_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMGeometryElement.hxx>

namespace movri {

//! A BIM window. Null by default; the name constructor makes a new one.
class MOVRICORE_EXPORT ModelData_BIMWindow : public ModelData_BIMGeometryElement
{
public:
    ModelData_BIMWindow() noexcept = default;
    explicit ModelData_BIMWindow (const Base_UTF16String& theName);

    static ModelData_TypeId GetTypeId();
    //! The object as this kind; null when it is null or of another kind.
    static ModelData_BIMWindow Cast (const ModelData_BIMBaseObject& theObject);
};

}

#endif
