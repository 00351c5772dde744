#ifndef _ModelData_BIMBeam_HeaderFile
#define _ModelData_BIMBeam_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMGeometryElement.hxx>

namespace movri {

//! A BIM beam. Null by default; the name constructor makes a new one.
class MOVRICORE_EXPORT ModelData_BIMBeam : public ModelData_BIMGeometryElement
{
public:
    ModelData_BIMBeam() noexcept = default;
    explicit ModelData_BIMBeam (const Base_UTF16String& theName);

    static ModelData_TypeId GetTypeId();
    //! The object as this kind; null when it is null or of another kind.
    static ModelData_BIMBeam Cast (const ModelData_BIMBaseObject& theObject);
};

}

#endif
