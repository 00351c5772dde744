/*
 * Selects representations by name instead of by slot; the name is set at construction and has no
 * setter, which lets several threads use one selector.
 */
#ifndef _ModelData_RepresentationNameSelector_HeaderFile
#define _ModelData_RepresentationNameSelector_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_RepresentationSelector.hxx>

namespace movri {

//! Chooses the representations stored under exactly this name (case-sensitive).
class MOVRICORE_EXPORT ModelData_RepresentationNameSelector : public ModelData_RepresentationSelector
{
public:
    explicit ModelData_RepresentationNameSelector (const Base_UTF16String& theName);

    // Refers to the selector's own member, so it must not outlive the selector.
    const Base_UTF16String& Name() const { return myName; }

    bool IsSelected (ModelData_RepresentationMask theSlot, const Base_UTF16String& theName) const override;

private:
    Base_UTF16String myName;
};

}

#endif
