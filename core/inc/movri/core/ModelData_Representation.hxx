#ifndef _ModelData_Representation_HeaderFile
#define _ModelData_Representation_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/Base_UTF16String.hxx>

namespace movri {

class Base_ProgressStatus;
class ModelData_RepresentationImpl;
class ModelData_RepresentationVisitor;

//! Base handle of the representations of a part's content (B-rep or polygonal).
//! Null by default. Identity: two handles are the same representation when they
//! share the implementation (Base_HandleHash, Base_HandleEqual, IsSame).
class MOVRICORE_EXPORT ModelData_Representation : public Base_PublicObject
{
public:
    ModelData_Representation() = default;
    explicit ModelData_Representation (ModelData_RepresentationImpl* theImpl);

    //! Calls the visitor's visit for the concrete kind; nothing for a null representation.
    void Accept (ModelData_RepresentationVisitor& theVisitor) const;

    //! Makes the content available; false for a null representation, on
    //! cancellation or failure. May be called from any thread.
    bool Compute (const Base_ProgressStatus& theStatus) const;
    bool Compute() const;

    //! Name; empty for a null representation.
    Base_UTF16String Name() const;
    //! Throws Base_Exception for a null representation.
    void SetName (const Base_UTF16String& theName);

    ModelData_RepresentationImpl* RepresentationImpl() const noexcept;
};

}

#endif
