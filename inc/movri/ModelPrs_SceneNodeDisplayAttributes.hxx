#ifndef _ModelPrs_SceneNodeDisplayAttributes_HeaderFile
#define _ModelPrs_SceneNodeDisplayAttributes_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_DisplayMode.hxx>
#include <movri/ModelPrs_SelectionMode.hxx>
#include <movri/ModelPrs_VisibilityMode.hxx>

#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <vector>

namespace movri {
namespace internal {

//! Stacks of the display attributes inherited along the path of a walk: a walker
//! pushes each entered node's own values and pops them when it leaves the node.
//! The innermost values are at the back. Resolved values are cached per level,
//! so reading them costs no walk over the stacks.
class MOVRIVIEW_EXPORT ModelPrs_SceneNodeDisplayAttributes
{
public:
    //! The inherited values of the current path.
    struct Values
    {
        ModelPrs_DisplayMode     DisplayMode;
        ModelPrs_SelectionMode   SelectionMode;
        ModelData_Appearance     Appearance;
        ModelData_Transformation Transformation;
        ModelPrs_VisibilityMode  VisibilityMode;
    };

    ModelPrs_SceneNodeDisplayAttributes();

    //! Mask of ModelPrs_SceneNodeState bits of the kinds pushed at least once:
    //! 0x1 appearance, 0x4 display mode, 0x20 selection mode, 0x80 visibility mode.
    int Mask() const noexcept { return myMask; }

    //! Each push returns whether it pushed (the "not set" values push nothing);
    //! a caller pops exactly what it pushed.
    bool PushDisplayMode (ModelPrs_DisplayMode theMode);
    bool PushSelectionMode (ModelPrs_SelectionMode theMode);
    bool PushVisibilityMode (ModelPrs_VisibilityMode theMode);
    bool PushAppearance (const ModelData_Appearance& theAppearance);
    //! Always pushes.
    void PushTransformation (const ModelData_Transformation& theTransformation);

    void PopDisplayMode();
    void PopSelectionMode();
    void PopVisibilityMode();
    void PopAppearance();
    void PopTransformation();

    //! Innermost display mode, or ModelPrs_DM_Undefined.
    ModelPrs_DisplayMode DisplayMode() const;
    //! Innermost selection mode, or ModelPrs_SM_Undefined.
    ModelPrs_SelectionMode SelectionMode() const;
    //! The most hidden mode on the path compared with theStart (a start of
    //! ModelPrs_VM_Undefined is replaced by any pushed value).
    ModelPrs_VisibilityMode VisibilityMode (ModelPrs_VisibilityMode theStart = ModelPrs_VM_Undefined) const;
    //! Every stacked appearance combined from the outermost to the innermost
    //! (inner values override) into a new appearance; empty when none is stacked.
    ModelData_Appearance Appearance() const;
    //! Product of the stacked transformations, outermost first.
    ModelData_Transformation Transformation() const;

    Values Current() const;

private:
    struct AppearanceLevel
    {
        ModelData_Appearance         Own;
        mutable ModelData_Appearance Combined;
        mutable bool                 IsCombined;
    };
    struct TransformationLevel
    {
        ModelData_Transformation Own;
        ModelData_Transformation Product;
    };

    int                                    myMask;
    // Vectors with the innermost level at the back: pushing and popping at a
    // level keeps the storage, so a walk allocates only while it gets deeper.
    std::vector<ModelPrs_DisplayMode>      myDisplayModes;
    std::vector<ModelPrs_VisibilityMode>   myVisibilityModes;  //!< back: most hidden so far
    std::vector<ModelPrs_SelectionMode>    mySelectionModes;
    std::vector<TransformationLevel>       myTransformations;
    std::vector<AppearanceLevel>           myAppearances;
};

}
}

#endif
