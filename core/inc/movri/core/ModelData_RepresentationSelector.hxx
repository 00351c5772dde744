#ifndef _ModelData_RepresentationSelector_HeaderFile
#define _ModelData_RepresentationSelector_HeaderFile

#include <movri/core/Base_Macro.hxx>
#include <movri/core/ModelData_RepresentationMask.hxx>

namespace movri {

class Base_UTF16String;

//! Chooses which representations of a part a caller gets (`ModelData_Part::Representation`)
//! or visits (`ModelData_Part::Accept`). Selectors hold no state that changes while
//! they are used, so one selector may serve several threads at once.
class MOVRICORE_EXPORT ModelData_RepresentationSelector
{
public:
    virtual ~ModelData_RepresentationSelector();

    //! True when the representation stored in slot `theSlot` (one bit of the mask)
    //! of a part under the name `theName` is chosen.
    virtual bool IsSelected (ModelData_RepresentationMask theSlot, const Base_UTF16String& theName) const = 0;
};

}

#endif
