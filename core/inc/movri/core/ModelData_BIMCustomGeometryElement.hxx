#ifndef _ModelData_BIMCustomGeometryElement_HeaderFile
#define _ModelData_BIMCustomGeometryElement_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMGeometryElement.hxx>

namespace movri {

//! A BIM geometry element of no other kind. Null by default; the name constructor makes a new one.
class MOVRICORE_EXPORT ModelData_BIMCustomGeometryElement : public ModelData_BIMGeometryElement
{
public:
    ModelData_BIMCustomGeometryElement() noexcept = default;
    explicit ModelData_BIMCustomGeometryElement (const Base_UTF16String& theName);

    static ModelData_TypeId GetTypeId();
    //! The object as this kind; null when it is null or of another kind.
    static ModelData_BIMCustomGeometryElement Cast (const ModelData_BIMBaseObject& theObject);
};

}

#endif
