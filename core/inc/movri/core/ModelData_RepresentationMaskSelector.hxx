#ifndef _ModelData_RepresentationMaskSelector_HeaderFile
#define _ModelData_RepresentationMaskSelector_HeaderFile

#include <movri/core/ModelData_RepresentationSelector.hxx>

namespace movri {

//! Chooses the representations whose slot is in the mask. A part's
//! `Representation` then gives the first of them in slot order: B-rep, fine,
//! medium, coarse polygonal level.
class MOVRICORE_EXPORT ModelData_RepresentationMaskSelector : public ModelData_RepresentationSelector
{
public:
    explicit ModelData_RepresentationMaskSelector (ModelData_RepresentationMask theMask = ModelData_RM_Any)
        : myMask (theMask) {}

    ModelData_RepresentationMask Mask() const { return myMask; }

    bool IsSelected (ModelData_RepresentationMask theSlot, const Base_UTF16String& theName) const override;

private:
    ModelData_RepresentationMask myMask;
};

}

#endif
