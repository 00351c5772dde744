#ifndef _ModelData_BIMMaterial_HeaderFile
#define _ModelData_BIMMaterial_HeaderFile

#include <movri/core/Base_PublicObject.hxx>

namespace movri {

class Base_UTF16String;
class ModelData_Appearance;

//! The material of a BIM geometry element: a name and the appearance it is shown with.
//! Null by default.
class MOVRICORE_EXPORT ModelData_BIMMaterial : public Base_PublicObject
{
public:
    ModelData_BIMMaterial() noexcept = default;
    ModelData_BIMMaterial (const Base_UTF16String& theName, const ModelData_Appearance& theAppearance);

    Base_UTF16String Name() const;
    //! Null for a null material or one without appearance.
    ModelData_Appearance Appearance() const;
    void SetAppearance (const ModelData_Appearance& theAppearance);
};

}

#endif
