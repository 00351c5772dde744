#ifndef _ModelPrs_TapEventImpl_HeaderFile
#define _ModelPrs_TapEventImpl_HeaderFile

#include <movri/ModelPrs_OneValueEventImpl.hxx>
#include <movri/core/ModelData_Point2d.hxx>

namespace movri {
namespace internal {

//! View-port event 11 (tap): the point (logical pixels, origin top left) and the keyboard modifiers.
class MOVRIVIEW_EXPORT ModelPrs_TapEventImpl : public ModelPrs_OneValueEventImpl<ModelData_Point2d>
{
public:
    ModelPrs_TapEventImpl (const ModelData_Point2d& thePoint, int theModifiers)
        : ModelPrs_OneValueEventImpl<ModelData_Point2d> (thePoint), myModifiers (theModifiers) {}

    int myModifiers;
};

}
}

#endif
