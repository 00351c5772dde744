// The cube's colour style: its defaults, handles that share one style, and
// the copy a view port keeps.

#include "StubViewPortBackend.hxx"

#include <movri/ModelPrs_ViewCubeStyle.hxx>
#include <movri/core/ModelData_Color.hxx>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

using namespace movri;

namespace {

// Compares the four floats as raw memory, so 0.f and -0.f differ and no tolerance applies.
bool IsSameBits (const ModelData_Color& theA, const ModelData_Color& theB)
{
    return std::memcmp (theA.Data(), theB.Data(), 4 * sizeof (float)) == 0;
}

// The expected values are divided in single precision. Under a bitwise comparison even a
// difference in the last bit would fail.
ModelData_Color Over255 (int theR, int theG, int theB)
{
    return ModelData_Color (float (theR) / 255.f, float (theG) / 255.f, float (theB) / 255.f, 0.f);
}

TEST (ViewCubeStyle, ANewStyleHasTheDefaultColoursWithAlphaZero)
{
    const ModelPrs_ViewCubeStyle aStyle;
    EXPECT_TRUE (IsSameBits (aStyle.NormalColor(), Over255 (240, 240, 240)));
    EXPECT_TRUE (IsSameBits (aStyle.HoveredColor(), Over255 (168, 200, 226)));
    EXPECT_TRUE (IsSameBits (aStyle.PressedColor(), Over255 (108, 162, 206)));
    EXPECT_TRUE (IsSameBits (aStyle.TextColor(), Over255 (17, 17, 17)));
    EXPECT_TRUE (IsSameBits (aStyle.TrihedronTextColor(), Over255 (17, 17, 17)));
}

TEST (ViewCubeStyle, CopiesShareOneStyleAndSettersKeepEveryBit)
{
    ModelPrs_ViewCubeStyle aFirst;
    const ModelData_Color& aText = aFirst.TextColor();
    ModelPrs_ViewCubeStyle aSecond = aFirst;
    // A value above 1, one below 0 and the smallest denormal would change if a setter clamped or
    // flushed them.
    const ModelData_Color anOdd (2.5f, -1.f, std::numeric_limits<float>::denorm_min(), 0.75f);
    aSecond.SetTextColor (anOdd);
    EXPECT_TRUE (IsSameBits (aFirst.TextColor(), anOdd));
    // The reference was taken before the change, so the setter has to write into the shared
    // colour's own storage rather than put another object in its place.
    EXPECT_TRUE (IsSameBits (aText, anOdd));
    ModelPrs_ViewCubeStyle aThird;
    aThird = aSecond;
    // Reaches aFirst through two handles: aThird was assigned from aSecond, which was copied from
    // aFirst.
    aThird.SetPressedColor (anOdd);
    EXPECT_TRUE (IsSameBits (aFirst.PressedColor(), anOdd));
}

TEST (ViewCubeStyle, AViewPortKeepsACopyOfTheStyleItIsGiven)
{
    test::StubViewPortBackend aViewPort, anOther;
    ModelPrs_ViewCubeStyle aStyle;
    aStyle.SetNormalColor (ModelData_Color (0.1f, 0.2f, 0.3f, 1.f));
    aViewPort.SetViewCubeStyle (aStyle);
    // Copied handles share one style, so a view port that merely kept such a handle would now
    // report 0.9.
    aStyle.SetNormalColor (ModelData_Color (0.9f, 0.9f, 0.9f, 1.f));
    EXPECT_TRUE (IsSameBits (aViewPort.ViewCubeStyle().NormalColor(), ModelData_Color (0.1f, 0.2f, 0.3f, 1.f)));
    // Each view port starts with a default style of its own.
    EXPECT_TRUE (IsSameBits (anOther.ViewCubeStyle().NormalColor(), Over255 (240, 240, 240)));
}

}
