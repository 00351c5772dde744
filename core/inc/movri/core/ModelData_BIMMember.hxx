#ifndef _ModelData_BIMMember_HeaderFile
#define _ModelData_BIMMember_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMGeometryElement.hxx>

namespace movri {

//! A BIM member (a linear structural element other than a beam or column). Null by default; the name constructor makes a new one.
class MOVRICORE_EXPORT ModelData_BIMMember : public ModelData_BIMGeometryElement
{
public:
    ModelData_BIMMember() noexcept = default;
    explicit ModelData_BIMMember (const Base_UTF16String& theName);

    static ModelData_TypeId GetTypeId();
    //! The object as this kind; null when it is null or of another kind.
    static ModelData_BIMMember Cast (const ModelData_BIMBaseObject& theObject);
};

}

#endif
