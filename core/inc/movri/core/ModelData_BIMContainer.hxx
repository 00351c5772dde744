#ifndef _ModelData_BIMContainer_HeaderFile
#define _ModelData_BIMContainer_HeaderFile

#include <movri/core/ModelData_BIMBaseObject.hxx>

#include <cstddef>

namespace movri {

//! Base of the BIM objects that hold other objects (site, building, storey, space), in the order added.
class MOVRICORE_EXPORT ModelData_BIMContainer : public ModelData_BIMBaseObject
{
public:
    ModelData_BIMContainer() noexcept = default;

    //! True when the object is a container (of any kind).
    static bool CompareType (const ModelData_BIMBaseObject& theObject);
    static ModelData_BIMContainer Cast (const ModelData_BIMBaseObject& theObject);

    //! Appends an object; a null one is ignored. Throws Base_Exception on a null
    //! container or when the object is this container or contains it.
    void AddElement (const ModelData_BIMBaseObject& theObject);
    std::size_t NumberOfElements() const;
    //! Throws Base_Exception when out of range.
    ModelData_BIMBaseObject Element (std::size_t theIndex) const;

protected:
    ModelData_BIMContainer (ModelData_TypeId theType, const Base_UTF16String& theName);
};

}

#endif
