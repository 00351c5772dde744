/*
 * Selects representations whose name equals the one given at construction; the slot mask plays no
 * part.
 */
#include <movri/core/ModelData_RepresentationNameSelector.hxx>

namespace movri {

ModelData_RepresentationNameSelector::ModelData_RepresentationNameSelector (const Base_UTF16String& theName)
    : myName (theName)
{
}

bool ModelData_RepresentationNameSelector::IsSelected (ModelData_RepresentationMask,
                                                       const Base_UTF16String& theName) const
{
    return theName == myName;
}

}
