/*
 * Keeps a stack per display attribute while a path through the scene is followed, with the value
 * in force at the top. A push that returns false has stored nothing and must not be matched by a
 * pop, or an outer level's value is lost. Visibility, appearance and placement are combined with
 * the outer levels, while display and selection mode are replaced by the innermost one. Accepted
 * mode and appearance pushes also set bits in a change mask, which the pops leave set.
 */
#include <movri/ModelPrs_SceneNodeDisplayAttributes.hxx>

#include <movri/ModelPrs_SceneNodeState.hxx>

#include <algorithm>

namespace movri {
namespace internal {

ModelPrs_SceneNodeDisplayAttributes::ModelPrs_SceneNodeDisplayAttributes()
    : myMask (0)
{}

bool ModelPrs_SceneNodeDisplayAttributes::PushDisplayMode (ModelPrs_DisplayMode theMode)
{
    // An undefined mode adds no level, so the outer mode stays in force.
    if (theMode == ModelPrs_DM_Undefined) {
        return false;
    }
    myDisplayModes.push_back (theMode);
    myMask |= ModelPrs_SNS_DisplayModeChanged;
    return true;
}

bool ModelPrs_SceneNodeDisplayAttributes::PushSelectionMode (ModelPrs_SelectionMode theMode)
{
    if (theMode == ModelPrs_SM_Undefined) {
        return false;
    }
    mySelectionModes.push_back (theMode);
    myMask |= ModelPrs_SNS_SelectionModeChanged;
    return true;
}

bool ModelPrs_SceneNodeDisplayAttributes::PushVisibilityMode (ModelPrs_VisibilityMode theMode)
{
    if (theMode == ModelPrs_VM_Undefined) {
        return false;
    }
    // Each level keeps the most hidden mode of the path so far.
    const ModelPrs_VisibilityMode aMost = myVisibilityModes.empty() ? theMode : std::max (theMode, myVisibilityModes.back());
    // With hidden outside and visible pushed inside, hidden is stored again. The top alone then
    // answers VisibilityMode, and a pop needs no recomputing.
    myVisibilityModes.push_back (aMost);
    myMask |= ModelPrs_SNS_VisibilityModeChanged;
    return true;
}

bool ModelPrs_SceneNodeDisplayAttributes::PushAppearance (const ModelData_Appearance& theAppearance)
{
    if (theAppearance.IsNull()) {
        return false;
    }
    // The combined value is left open until Appearance asks for it.
    myAppearances.push_back (AppearanceLevel { theAppearance, ModelData_Appearance(), false });
    myMask |= ModelPrs_SNS_AppearanceChanged;
    return true;
}

// Even an identity gets a level, so unlike the other pushes this one needs a pop after each call.
void ModelPrs_SceneNodeDisplayAttributes::PushTransformation (const ModelData_Transformation& theTransformation)
{
    if (myTransformations.empty()) {
        myTransformations.push_back (TransformationLevel { theTransformation, theTransformation });
    } else if (theTransformation.IsIdentity()) {
        // Identity contributes nothing: reuse the outer product.
        myTransformations.push_back (TransformationLevel { theTransformation, myTransformations.back().Product });
    } else {
        // The outer product stands on the left: pushing A and then B stores A, then A times B.
        // Transformations do not commute in general, so the order must stay.
        ModelData_Transformation aProduct = myTransformations.back().Product;
        aProduct.Multiply (theTransformation);
        myTransformations.push_back (TransformationLevel { theTransformation, aProduct });
    }
}

void ModelPrs_SceneNodeDisplayAttributes::PopDisplayMode()
{
    if (!myDisplayModes.empty()) {
        myDisplayModes.pop_back();
    }
}

void ModelPrs_SceneNodeDisplayAttributes::PopSelectionMode()
{
    if (!mySelectionModes.empty()) {
        mySelectionModes.pop_back();
    }
}

void ModelPrs_SceneNodeDisplayAttributes::PopVisibilityMode()
{
    if (!myVisibilityModes.empty()) {
        myVisibilityModes.pop_back();
    }
}

void ModelPrs_SceneNodeDisplayAttributes::PopAppearance()
{
    if (!myAppearances.empty()) {
        myAppearances.pop_back();
    }
}

void ModelPrs_SceneNodeDisplayAttributes::PopTransformation()
{
    if (!myTransformations.empty()) {
        myTransformations.pop_back();
    }
}

ModelPrs_DisplayMode ModelPrs_SceneNodeDisplayAttributes::DisplayMode() const
{
    return myDisplayModes.empty() ? ModelPrs_DM_Undefined : myDisplayModes.back();
}

ModelPrs_SelectionMode ModelPrs_SceneNodeDisplayAttributes::SelectionMode() const
{
    return mySelectionModes.empty() ? ModelPrs_SM_Undefined : mySelectionModes.back();
}

// theStart acts as one more level: if defined, the more hidden of it and the stack's top wins.
// With an empty stack it comes back unchanged, even when undefined.
ModelPrs_VisibilityMode ModelPrs_SceneNodeDisplayAttributes::VisibilityMode (ModelPrs_VisibilityMode theStart) const
{
    if (myVisibilityModes.empty()) {
        return theStart;
    }
    const ModelPrs_VisibilityMode aMost = myVisibilityModes.back();
    return theStart == ModelPrs_VM_Undefined ? aMost : std::max (aMost, theStart);
}

ModelData_Appearance ModelPrs_SceneNodeDisplayAttributes::Appearance() const
{
    if (myAppearances.empty()) {
        return ModelData_Appearance (Base_PublicObject::initialized{});
    }
    // Combine lazily, once per level: each level's combined value builds on the
    // combined value of the level outside it (the one before it).
    std::size_t aFirst = 0;
    // Looks for the innermost level already combined. With four levels of which 0 and 1 are
    // combined, i stops at 1, aFirst becomes 2, and only levels 2 and 3 are worked out. If the
    // last level is combined, the loop below does nothing.
    for (std::size_t i = myAppearances.size(); i-- > 0;) {
        if (myAppearances[i].IsCombined) {
            aFirst = i + 1;
            break;
        }
    }
    for (std::size_t i = aFirst; i < myAppearances.size(); ++i) {
        const AppearanceLevel& aLevel = myAppearances[i];
        ModelData_Appearance aCombined (Base_PublicObject::initialized{});
        if (i > 0) {
            aCombined.CopyAndCombineWith (myAppearances[i - 1].Combined);
        }
        aCombined.CopyAndCombineWith (aLevel.Own);
        // Stored although the method is const. A level depends only on those outside it, so a pop
        // leaves the remaining combined values valid.
        aLevel.Combined   = aCombined;
        aLevel.IsCombined = true;
    }
    // A new object each call, so callers may change it.
    ModelData_Appearance aResult (Base_PublicObject::initialized{});
    aResult.CopyAndCombineWith (myAppearances.back().Combined);
    return aResult;
}

ModelData_Transformation ModelPrs_SceneNodeDisplayAttributes::Transformation() const
{
    return myTransformations.empty() ? ModelData_Transformation() : myTransformations.back().Product;
}

ModelPrs_SceneNodeDisplayAttributes::Values ModelPrs_SceneNodeDisplayAttributes::Current() const
{
    // The braces fill Values by position, so this order must follow its fields. Visibility is
    // undefined when no level was pushed.
    return Values { DisplayMode(), SelectionMode(), Appearance(), Transformation(), VisibilityMode (ModelPrs_VM_Undefined) };
}

}
}
