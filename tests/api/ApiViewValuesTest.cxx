// Bad input to the small public values of a view: exploder, clipping manager
// and planes, background and view-cube styles.

#include "ApiTestTools.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_ClippingManager.hxx>
#include <movri/ModelPrs_ClippingPlane.hxx>
#include <movri/ModelPrs_Exploder.hxx>
#include <movri/ModelPrs_ViewCubeStyle.hxx>

#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Plane.hxx>

#include <limits>

using namespace movri;
using apitest::ExpectAllThrow;
using apitest::ExpectNoThrow;

namespace {
const double THE_NAN = std::numeric_limits<double>::quiet_NaN();
const double THE_INF = std::numeric_limits<double>::infinity();
}

TEST (ApiViewValues, ExploderClampsEveryValue)
{
    // The expected factor is the input limited to 0..1 and multiplied by ten: 0.5 gives 5.0, 2.0
    // is cut to 1 and gives 10.0, and -1.0 gives 0.0. NaN has no place in that range and must end
    // as 0.0, so it can't leak into later arithmetic.
    const struct { double In; double Factor; } aCases[] = {
        { -1.0, 0.0 }, { 2.0, 10.0 }, { THE_NAN, 0.0 }, { THE_INF, 10.0 }, { -THE_INF, 0.0 }, { 0.5, 5.0 },
    };
    // One exploder takes all rows in turn, so a bad input must also replace the result of the row
    // before it.
    ModelPrs_Exploder anExploder;
    for (const auto& aCase : aCases) {
        anExploder.SetValue (aCase.In);
        EXPECT_DOUBLE_EQ (anExploder.Value(), aCase.Factor) << "value " << aCase.In;
    }
    ModelPrs_Exploder aNull;
    // A nullified exploder reads as 0.0, yet a setter must bring it back to use: 0.3 then reads as
    // 3.0.
    aNull.Nullify();
    EXPECT_EQ (aNull.Value(), 0.0);
    EXPECT_NO_THROW (aNull.SetValue (0.3));
    EXPECT_DOUBLE_EQ (aNull.Value(), 3.0);
}

TEST (ApiViewValues, ClippingManagerNullHandles)
{
    ModelPrs_ClippingManager aManager;
    ModelPrs_ClippingPlane aNullPlane;
    aNullPlane.Nullify();
    ExpectAllThrow ({
        { "AddPlane null plane", [&] { aManager.AddPlane (aNullPlane); }, "clipping plane is null" },
    });
    // Removal is lenient where adding is strict: taking out a null plane, a plane that was never
    // added, or everything from an empty manager leaves nothing to do and must pass quietly.
    ExpectNoThrow ({
        { "RemovePlane null plane", [&] { aManager.RemovePlane (aNullPlane); } },
        { "RemovePlane foreign",    [&] { aManager.RemovePlane (ModelPrs_ClippingPlane()); } },
        { "RemoveAll empty",        [&] { aManager.RemoveAll(); } },
    });

    ModelPrs_ClippingManager aNullManager;
    aNullManager.Nullify();
    // The plane passed here is a valid one, so the message can only blame the manager.
    ExpectAllThrow ({
        { "AddPlane on null manager", [&] { aNullManager.AddPlane (ModelPrs_ClippingPlane()); }, "clipping manager is null" },
    });
    ExpectNoThrow ({
        { "RemovePlane on null manager", [&] { aNullManager.RemovePlane (ModelPrs_ClippingPlane()); } },
        { "RemoveAll on null manager",   [&] { aNullManager.RemoveAll(); } },
    });
}

TEST (ApiViewValues, ClippingPlaneNullHandleAndBadPlanes)
{
    ModelPrs_ClippingPlane aPlane;
    aPlane.Nullify();
    // Getters on a null plane must answer with defaults, an outline that is on and a null plane
    // value. The setter then has to store false, which differs from that default and so proves the
    // write took effect.
    EXPECT_TRUE (aPlane.Plane().IsNull());
    EXPECT_TRUE (aPlane.DrawOutline());
    EXPECT_NO_THROW (aPlane.SetDrawOutline (false));
    EXPECT_FALSE (aPlane.DrawOutline());

    // A plane needs a finite, non-zero normal.
    ExpectAllThrow ({
        { "zero normal",   [] { ModelData_Plane (0., 0., 0., 1.); },       "ModelData_Plane" },
        { "NaN normal",    [] { ModelData_Plane (THE_NAN, 0., 1., 0.); },   "ModelData_Plane" },
        { "inf normal",    [] { ModelData_Plane (THE_INF, 0., 1., 0.); },   "ModelData_Plane" },
        { "NaN offset",    [] { ModelData_Plane (0., 0., 1., THE_NAN); },   "ModelData_Plane" },
    });
}

TEST (ApiViewValues, BackgroundStyleNullHandle)
{
    // The style starts with a red top colour, so the reads after Nullify show that the old colour
    // is gone.
    ModelPrs_BackgroundStyle aStyle (ModelData_Color (1.f, 0.f, 0.f));
    aStyle.Nullify();
    EXPECT_EQ (aStyle.TopColor(), ModelData_Color());
    EXPECT_EQ (aStyle.BottomColor(), ModelData_Color());
    EXPECT_FALSE (aStyle.IsGradient());
    EXPECT_NO_THROW (aStyle.SetTopColor (ModelData_Color (0.f, 1.f, 0.f)));
    // Setting the top colour alone is enough to turn the nullified style into a gradient.
    EXPECT_TRUE (aStyle.IsGradient());
}

TEST (ApiViewValues, ViewCubeStyleNullHandle)
{
    const ModelPrs_ViewCubeStyle aDefault;
    ModelPrs_ViewCubeStyle aStyle;
    aStyle.Nullify();
    // A nullified style reads as the default style; a setter gives it its own colours.
    EXPECT_EQ (aStyle.NormalColor(), aDefault.NormalColor());
    EXPECT_EQ (aStyle.HoveredColor(), aDefault.HoveredColor());
    EXPECT_EQ (aStyle.PressedColor(), aDefault.PressedColor());
    EXPECT_EQ (aStyle.TextColor(), aDefault.TextColor());
    EXPECT_EQ (aStyle.TrihedronTextColor(), aDefault.TrihedronTextColor());
    EXPECT_NO_THROW (aStyle.Copy());
    // Neither the getters nor Copy may fill the null style; this check has to stand before the
    // setter below, which does.
    EXPECT_TRUE (aStyle.IsNull());
    EXPECT_NO_THROW (aStyle.SetPressedColor (ModelData_Color (1.f, 0.f, 0.f)));
    EXPECT_EQ (aStyle.PressedColor(), ModelData_Color (1.f, 0.f, 0.f));
    // The setter changes one colour and leaves the others at their defaults.
    EXPECT_EQ (aStyle.NormalColor(), aDefault.NormalColor());
}
