/*
 * Checks how AccumulateParts flattens a model or a single part into a list of pairs, each a part
 * occurrence and the path of elements leading to it. pathText turns a path into one readable
 * string, so that expectations compare order and nesting at once.
 */
#include <common/DemoModel.hxx>

#include <movri/core/ModelG_WriterHelper.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace movri;

namespace {

std::string pathText (const ModelG_WriterHelper::PathType& thePath)
{
    std::string aText;
    for (const ModelData_SceneGraphElement& anElement : thePath) {
        aText += (aText.empty() ? "" : "/") + anElement.Name().ToUTF8();
    }
    return aText;
}

}

TEST (ModelG_WriterHelperTest, EveryOccurrenceWithItsPath)
{
    ModelG_WriterHelper::PartList aParts;
    // A default-constructed filter leaves nothing out.
    ModelG_WriterHelper::AccumulateParts (test::MakeDemoModel(), ModelG_WriterHelper::ElementFilter(), aParts);
    std::vector<std::string> aPaths;
    for (const auto& anOccurrence : aParts) {
        aPaths.push_back (pathText (anOccurrence.second));
        // A path ends with the part itself, not with its instance.
        EXPECT_TRUE (anOccurrence.second.back().IsSame (anOccurrence.first));
    }
    const std::vector<std::string> anExpected = {
        "Demo/BoxInstance/Box",
        "Demo/WheelsInstance/Wheels/Wheel1/Wheel",
        "Demo/WheelsInstance/Wheels/Wheel2/Wheel",
        "Demo/LidInstance/Lid" };
    EXPECT_EQ (anExpected, aPaths);
    EXPECT_TRUE (aParts[1].first.IsSame (aParts[2].first)) << "the shared part gives two occurrences";
}

TEST (ModelG_WriterHelperTest, FilterAndStartPath)
{
    const ModelData_Model aModel = test::MakeDemoModel();
    ModelG_WriterHelper::PartList aParts;
    // Refusing Wheels prunes all that lies under it: both Wheel occurrences go although their own
    // name passes the filter, which leaves two of the four.
    ModelG_WriterHelper::AccumulateParts (
        aModel, [] (const ModelData_SceneGraphElement& theElement) { return theElement.Name().ToUTF8() != "Wheels"; },
        aParts);
    ASSERT_EQ (2u, aParts.size());
    EXPECT_EQ ("Box", aParts[0].first.Name().ToUTF8());
    EXPECT_EQ ("Lid", aParts[1].first.Name().ToUTF8());

    ModelG_WriterHelper::PathType aStart;
    // The start path is put in front of the result, here Demo before the part given directly.
    aStart.push_back (aModel.Root (0));
    ModelG_WriterHelper::PartList aBelow;
    const ModelData_Part aPart = test::MakeBoxPart ("Single", 1., 1., 1.);
    ModelG_WriterHelper::AccumulateParts (aPart, aStart, ModelG_WriterHelper::ElementFilter(), aBelow);
    ASSERT_EQ (1u, aBelow.size());
    EXPECT_EQ ("Demo/Single", pathText (aBelow[0].second));

    ModelG_WriterHelper::PartList aNone;
    ModelG_WriterHelper::AccumulateParts (ModelData_Model(), ModelG_WriterHelper::ElementFilter(), aNone);
    EXPECT_TRUE (aNone.empty());
}
