/*
 * Checks how display attributes add up along a path through a scene. Values are pushed per
 * attribute kind on entering a node and popped on leaving it, and the getters give the result for
 * the node reached. The innermost display mode counts, but the most hidden visibility mode;
 * transformations are combined and appearances merged. A push of a "not set" value returns false
 * and stores nothing, so it must not be matched by a pop.
 */
#include <movri/ModelPrs_SceneNodeDisplayAttributes.hxx>

#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_ColorObject.hxx>
#include <movri/core/ModelData_LineProperties.hxx>

#include "KernelTestHelpers.hxx"

#include <gtest/gtest.h>

using namespace movri;
using namespace movri::internal;
using movri::kerneltest::Translation;

TEST (InheritedAttributes, EmptyStacksGiveNotSetValues)
{
    ModelPrs_SceneNodeDisplayAttributes anAttrs;
    EXPECT_EQ (0, anAttrs.Mask());
    EXPECT_EQ (ModelPrs_DM_Undefined, anAttrs.DisplayMode());
    EXPECT_EQ (ModelPrs_SM_Undefined, anAttrs.SelectionMode());
    EXPECT_EQ (ModelPrs_VM_Undefined, anAttrs.VisibilityMode());
    // The argument takes part as one more mode on the path; with nothing pushed it is the result.
    EXPECT_EQ (ModelPrs_VM_Ghost, anAttrs.VisibilityMode (ModelPrs_VM_Ghost));
    EXPECT_TRUE (anAttrs.Transformation().IsIdentity());
    EXPECT_FALSE (anAttrs.Appearance().IsNull());
}

TEST (InheritedAttributes, AlongAPath)
{
    ModelPrs_SceneNodeDisplayAttributes anAttrs;
    // root: display 2, selection 0, visible
    EXPECT_TRUE (anAttrs.PushDisplayMode (ModelPrs_DM_ShadedWithBoundaries));
    EXPECT_TRUE (anAttrs.PushSelectionMode (ModelPrs_SM_None));
    EXPECT_TRUE (anAttrs.PushVisibilityMode (ModelPrs_VM_Visible));
    anAttrs.PushTransformation (ModelData_Transformation());
    // 0x80 for visibility + 0x20 for selection + 0x04 for display mode; pushing a transformation
    // sets no bit.
    EXPECT_EQ (0xA4, anAttrs.Mask());

    // assembly: hidden, translated, red
    EXPECT_TRUE (anAttrs.PushVisibilityMode (ModelPrs_VM_Hidden));
    anAttrs.PushTransformation (Translation (10, 0, 0));
    EXPECT_TRUE (anAttrs.PushAppearance (ModelData_Appearance (ModelData_Color (1.f, 0.f, 0.f))));
    EXPECT_FALSE (anAttrs.PushDisplayMode (ModelPrs_DM_Undefined));
    // Only 0x01 for the appearance is new: the visibility bit was set already and the refused push
    // changes nothing.
    EXPECT_EQ (0xA5, anAttrs.Mask());

    // leaf: visible itself, wireframe, translated again, line properties
    EXPECT_TRUE (anAttrs.PushVisibilityMode (ModelPrs_VM_Visible));
    EXPECT_TRUE (anAttrs.PushDisplayMode (ModelPrs_DM_Wireframe));
    anAttrs.PushTransformation (Translation (0, 5, 0));
    EXPECT_TRUE (anAttrs.PushAppearance (ModelData_Appearance (ModelData_LineProperties())));
    EXPECT_FALSE (anAttrs.PushAppearance (ModelData_Appearance()));

    const auto aCurrent = anAttrs.Current();
    EXPECT_EQ (ModelPrs_DM_Wireframe, aCurrent.DisplayMode);
    EXPECT_EQ (ModelPrs_SM_None, aCurrent.SelectionMode);
    // The most hidden mode on the path wins over the leaf's own visible mode.
    EXPECT_EQ (ModelPrs_VM_Hidden, aCurrent.VisibilityMode);
    EXPECT_TRUE (aCurrent.Transformation == Translation (10, 5, 0));
    // The colour comes from the assembly and the line properties from the leaf.
    EXPECT_FALSE (aCurrent.Appearance.GenericColor().IsNull());
    EXPECT_EQ (1.f, aCurrent.Appearance.GenericColor().Value().R());
    EXPECT_TRUE (aCurrent.Appearance.HasLineProperties());

    // Leaving the leaf restores the assembly's values.
    anAttrs.PopVisibilityMode();
    anAttrs.PopDisplayMode();
    anAttrs.PopTransformation();
    anAttrs.PopAppearance();
    EXPECT_EQ (ModelPrs_DM_ShadedWithBoundaries, anAttrs.DisplayMode());
    EXPECT_TRUE (anAttrs.Transformation() == Translation (10, 0, 0));
    EXPECT_FALSE (anAttrs.Appearance().HasLineProperties());
    EXPECT_EQ (ModelPrs_VM_Hidden, anAttrs.VisibilityMode());
    // Takes off the assembly's hidden mode, which leaves the root's visible one.
    anAttrs.PopVisibilityMode();
    EXPECT_EQ (ModelPrs_VM_Visible, anAttrs.VisibilityMode());
    // Ghost is more hidden than the root's visible mode, so here the argument wins over a pushed
    // value.
    EXPECT_EQ (ModelPrs_VM_Ghost, anAttrs.VisibilityMode (ModelPrs_VM_Ghost));
}

TEST (InheritedAttributes, InnerAppearanceOverridesAndResultIsANewObject)
{
    ModelPrs_SceneNodeDisplayAttributes anAttrs;
    const ModelData_Appearance aRed (ModelData_Color (1.f, 0.f, 0.f));
    const ModelData_Appearance aBlue (ModelData_Color (0.f, 0.f, 1.f));
    anAttrs.PushAppearance (aRed);
    anAttrs.PushAppearance (aBlue);
    ModelData_Appearance aResult = anAttrs.Appearance();
    EXPECT_EQ (1.f, aResult.GenericColor().Value().B());
    EXPECT_NE (aBlue.Impl(), aResult.Impl());
    // Writing to the result must reach neither the stacks nor the pushed appearances, which may
    // belong to nodes.
    aResult.Set (ModelData_Color (0.f, 1.f, 0.f));
    EXPECT_EQ (1.f, anAttrs.Appearance().GenericColor().Value().B());
    EXPECT_EQ (1.f, aBlue.GenericColor().Value().B());
}
