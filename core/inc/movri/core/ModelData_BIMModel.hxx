#ifndef _ModelData_BIMModel_HeaderFile
#define _ModelData_BIMModel_HeaderFile

#include <movri/core/Base_PublicObject.hxx>

#include <cstddef>

namespace movri {

class Base_UTF16String;
class ModelData_BIMBaseObject;
class ModelData_BIMVisitor;

//! A BIM model: an ordered list of top-level objects (usually one site).
//! A default-constructed model is null; the tag or name constructor makes a new one.
class MOVRICORE_EXPORT ModelData_BIMModel : public Base_PublicObject
{
public:
    ModelData_BIMModel() noexcept = default;
    explicit ModelData_BIMModel (initialized);
    explicit ModelData_BIMModel (const Base_UTF16String& theName);

    Base_UTF16String Name() const;

    //! Appends a top-level object; a null one is ignored. Throws Base_Exception on a null model.
    void AddRoot (const ModelData_BIMBaseObject& theObject);
    std::size_t NumberOfRoots() const;
    //! Throws Base_Exception when out of range.
    ModelData_BIMBaseObject Root (std::size_t theIndex) const;
    //! True for a null model and a model without objects.
    bool IsEmpty() const { return NumberOfRoots() == 0; }

    //! Walks every top-level object in order, depth first. A null model visits nothing.
    void Accept (ModelData_BIMVisitor& theVisitor) const;
};

}

#endif
