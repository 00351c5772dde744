#include "ModelPrs_OCCDimensionBuilder.hxx"

#include <movri/ModelPrs_OCCSelectionManagerBackend.hxx>
#include <movri/ModelPrs_SelectionMode.hxx>

#include <gtest/gtest.h>

#include <list>

using namespace movri;
using namespace movri::internal;

TEST (ModelPrs_OCCSelectionManagerBackend, ConvertSelectionModeTable)
{
    struct Case { int Bits; std::list<int> Modes; int Result; };
    const Case aCases[] = {
        {0,                                   {},              -1},
        {ModelPrs_SM_Undefined,               {},              -1},
        {ModelPrs_SM_Face | ModelPrs_SM_Undefined, {},         -1},
        {ModelPrs_SM_Node,                    {0},              0},
        {ModelPrs_SM_Face | ModelPrs_SM_Edge, {2, 4},           4},
        {ModelPrs_SM_Node | ModelPrs_SM_Face, {0, 4},           0},
        {ModelPrs_SM_Vertex,                  {1},              1},
        {ModelPrs_SM_Solid | ModelPrs_SM_Shell | ModelPrs_SM_Wire, {3, 5, 6}, 6},
        {0x100,                               {},              -1},
    };
    for (const Case& aCase : aCases) {
        std::list<int> aModes;
        EXPECT_EQ (ModelPrs_OCCSelectionManagerBackend::ConvertSelectionMode (aCase.Bits, aModes), aCase.Result) << aCase.Bits;
        EXPECT_EQ (aModes, aCase.Modes) << aCase.Bits;
    }
}

TEST (ModelPrs_OCCDimensionBuilder, DistancePlaneThirdPoint)
{
    struct Case { gp_Pnt P1, P2, Third; };
    const Case aCases[] = {
        {gp_Pnt (0, 0, 0), gp_Pnt (10, 0, 0), gp_Pnt (10, 0, 1)},  // same z: vertical plane
        {gp_Pnt (0, 0, 0), gp_Pnt (0, 0, 5),  gp_Pnt (0, 1, 5)},   // z only
        {gp_Pnt (0, 0, 0), gp_Pnt (3, 4, 5),  gp_Pnt (3, 4, 0)},   // z and x, y differ
        {gp_Pnt (1, 1, 1), gp_Pnt (1, 1, 1 + 1e-7), gp_Pnt (1, 2, 1 + 1e-7)},
    };
    for (const Case& aCase : aCases) {
        const gp_Pnt aThird = ModelPrs_OCCDimensionBuilder::ThirdPoint (aCase.P1, aCase.P2);
        EXPECT_NEAR (aThird.Distance (aCase.Third), 0.0, 1e-12);
    }
}

TEST (ModelPrs_OCCDimensionBuilder, ValueFormat)
{
    EXPECT_EQ (ModelPrs_OCCDimensionBuilder::ValueFormat (0.0), "%1.3e");
    EXPECT_EQ (ModelPrs_OCCDimensionBuilder::ValueFormat (0.005), "%1.3e");
    EXPECT_EQ (ModelPrs_OCCDimensionBuilder::ValueFormat (-0.005), "%1.3e");
    EXPECT_EQ (ModelPrs_OCCDimensionBuilder::ValueFormat (12.5), "%g");
    EXPECT_EQ (ModelPrs_OCCDimensionBuilder::ValueFormat (0.01), "%g");
    EXPECT_EQ (ModelPrs_OCCDimensionBuilder::ValueFormat (1e7), "%g");
    EXPECT_EQ (ModelPrs_OCCDimensionBuilder::ValueFormat (2e7), "%1.3e");
}
