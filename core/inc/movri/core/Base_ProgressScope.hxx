#ifndef _Base_ProgressScope_HeaderFile
#define _Base_ProgressScope_HeaderFile

#include <movri/core/Base_Macro.hxx>
#include <movri/core/Base_NoAssignment.hxx>
#include <movri/core/Base_ProgressStatus.hxx>

#include <atomic>

namespace movri {

//! A part of an operation's progress. A scope opened on a status covers the
//! whole status; a scope opened on a parent covers a share of the parent's
//! range (in the parent's units; a negative share, conventionally -1, takes the
//! rest of the parent not yet given to other children). A scope's own range is
//! 0 .. 100 until SetRange changes it. Closing a scope marks all of it done.
//!
//! Children of one parent may be opened and closed from different threads at
//! once (oneTBB workers); the parent must outlive its children. SetRange is
//! called by the scope's opener before children are opened.
class MOVRICORE_EXPORT Base_ProgressScope : private Base_NoAssignment
{
public:
    //! Covers the whole status. The share is accepted for symmetry and ignored.
    explicit Base_ProgressScope (const Base_ProgressStatus& theStatus, float theShare = -1.f);

    //! Covers theShare units of the parent's range, clamped to what is left;
    //! a negative share takes the rest. Throws Base_Exception for a NaN share.
    Base_ProgressScope (Base_ProgressScope& theParent, float theShare);

    //! Marks the rest of the scope done.
    ~Base_ProgressScope();

    //! Sets the scope's own units; max must be greater than min (both finite),
    //! else Base_Exception.
    void SetRange (double theMin, double theMax);
    double Min() const noexcept { return myMin; }
    double Max() const noexcept { return myMax; }

    //! The status this scope reports to.
    const Base_ProgressStatus& Owner() const noexcept { return myOwner; }

    bool WasCanceled() const noexcept { return myOwner.WasCanceled(); }

private:
    //! Takes up to theSpan of this scope's unassigned span; returns what it got.
    double Allocate (double theSpan, bool theRest) noexcept;
    //! A child closed: theSpan of this scope is done.
    void ChildDone (double theSpan) noexcept;

    Base_ProgressStatus  myOwner;
    Base_ProgressScope*  myParent;
    double               mySpan;       //!< fraction of the whole status this scope covers
    double               myMin;
    double               myMax;
    std::atomic<double>  myAllocated;  //!< part of mySpan handed to children
    std::atomic<double>  myDone;       //!< part of mySpan reported done by children
};

}

#endif
