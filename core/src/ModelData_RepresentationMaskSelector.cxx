/*
 * Selects representations by mask and ignores their names.
 */
#include <movri/core/ModelData_RepresentationMaskSelector.hxx>

namespace movri {

bool ModelData_RepresentationMaskSelector::IsSelected (ModelData_RepresentationMask theSlot,
                                                       const Base_UTF16String&) const
{
    // One shared bit is enough: mask 6 selects slot 2, but not slot 1.
    return (static_cast<int> (myMask) & static_cast<int> (theSlot)) != 0;
}

}
