#ifndef _ModelData_BIMBaseObject_HeaderFile
#define _ModelData_BIMBaseObject_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_TypeId.hxx>

namespace movri {

class Base_UTF16String;
class ModelData_BIMBaseObjectImpl;

//! Base handle of every object of a BIM model: containers (site, building,
//! storey, space) and geometry elements (walls, slabs, ...). Null by default;
//! copies share the object. Tell the kind by `TypeId()` against `<Class>::GetTypeId()`.
class MOVRICORE_EXPORT ModelData_BIMBaseObject : public Base_PublicObject
{
public:
    ModelData_BIMBaseObject() noexcept = default;
    explicit ModelData_BIMBaseObject (ModelData_BIMBaseObjectImpl* theImpl) noexcept;

    //! 0 for a null object.
    ModelData_TypeId TypeId() const;
    Base_UTF16String Name() const;
    void SetName (const Base_UTF16String& theName);

    ModelData_BIMBaseObjectImpl* ObjectImpl() const noexcept;

protected:
    //! Throws Base_Exception on a null object.
    ModelData_BIMBaseObjectImpl* CheckedImpl() const;
};

}

#endif
