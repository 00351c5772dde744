#ifndef _ModelData_BIMWall_HeaderFile
#define _ModelData_BIMWall_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMGeometryElement.hxx>

namespace movri {

//! A BIM wall. Null by default; the name constructor makes a new one.
class MOVRICORE_EXPORT ModelData_BIMWall : public ModelData_BIMGeometryElement
{
public:
    ModelData_BIMWall() noexcept = default;
    explicit ModelData_BIMWall (const Base_UTF16String& theName);

    static ModelData_TypeId GetTypeId();
    //! The object as this kind; null when it is null or of another kind.
    static ModelData_BIMWall Cast (const ModelData_BIMBaseObject& theObject);
};

}

#endif
