#ifndef _ModelData_RepresentationImpl_HeaderFile
#define _ModelData_RepresentationImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/Base_UTF16String.hxx>

#include <mutex>

namespace movri {

class Base_ProgressStatus;
class ModelData_RepresentationVisitor;

//! Base of the representation implementations. The implementation object is
//! the representation's identity (Base_HandleHash of the handle).
class MOVRICORE_EXPORT ModelData_RepresentationImpl : public Base_HandledObject
{
public:
    ~ModelData_RepresentationImpl() override;

    //! Calls the visit of the concrete kind.
    virtual void Accept (ModelData_RepresentationVisitor& theVisitor) = 0;

    //! Makes the content available (content made in memory is always available).
    //! Returns false when cancelled through theStatus or on failure. Thread-safe.
    virtual bool Compute (const Base_ProgressStatus& theStatus);

    Base_UTF16String Name() const;
    void SetName (const Base_UTF16String& theName);

protected:
    mutable std::mutex myMutex;
    Base_UTF16String   myName;
};

}

#endif
