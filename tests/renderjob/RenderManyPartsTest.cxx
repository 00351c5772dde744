// Scenes of thousands of parts through the render example's job: their
// pictures are the recorded ones, and a host that hides, recolours or moves
// one part of a 2,000-part scene sees the picture of a scene made that way.
// Draws off screen.

#include "RenderFraming.hxx"
#include "RenderJob.hxx"
#include "RenderOptions.hxx"
#include "RenderTestFolder.hxx"
#include "SolidGrid.hxx"

#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNodeVisitor.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_PixMap.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <BRep_Builder.hxx>
#include <Image_AlienPixMap.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace movri;

namespace {

constexpr unsigned int THE_WIDTH = 320, THE_HEIGHT = 240;
//! The part that the host changes: one inside the grid, with neighbours on every side.
constexpr int THE_CHANGED_PART = 1234;
//! Where the moved part goes: from row 27, column 19 of the 45 x 45 grid to the
//! empty end of its last row (44, 30), within the picture framed before.
const ModelData_Vector THE_MOVE (165., 255., 0.);
const ModelData_Color THE_NEW_COLOR (0.9f, 0.1f, 0.1f, 1.f);

const char* const THE_ASAHI = "/usr/share/opencascade/data/occ/asahi.brep";

typedef RenderTestFolder ManyParts;

//! FNV-1a over the RGB bytes of every row of the image file, with the size.
struct PictureDigest
{
    std::uint64_t Hash = 0;
    std::size_t   Width = 0, Height = 0;
    std::string   Error;
};

PictureDigest DigestOf (const std::string& thePath)
{
    constexpr std::uint64_t THE_FNV_OFFSET = 14695981039346656037ull;
    constexpr std::uint64_t THE_FNV_PRIME = 1099511628211ull;
    PictureDigest aDigest;
    Image_AlienPixMap anImage;
    if (!anImage.Load (TCollection_AsciiString (thePath.c_str()))) {
        aDigest.Error = "cannot load " + thePath;
        return aDigest;
    }
    aDigest.Width = anImage.Width();
    aDigest.Height = anImage.Height();
    aDigest.Hash = THE_FNV_OFFSET;
    for (std::size_t y = 0; y < anImage.Height(); ++y) {
        const Standard_Byte* aRow = anImage.Row (anImage.IsTopDown() ? y : anImage.Height() - 1 - y);
        for (std::size_t i = 0; i < anImage.Width() * anImage.SizePixelBytes(); ++i) {
            aDigest.Hash = (aDigest.Hash ^ aRow[i]) * THE_FNV_PRIME;
        }
    }
    return aDigest;
}

//! The leaf nodes (those with geometry) of a scene graph in visiting order.
class LeafCollector : public ModelPrs_SceneNodeVisitor
{
public:
    bool VisitEnter (const ModelPrs_SceneNode& theNode) override
    {
        if (!theNode.Geometry().IsNull()) {
            Leaves.push_back (theNode);
        }
        return true;
    }
    void VisitLeave (const ModelPrs_SceneNode&) override {}

    std::vector<ModelPrs_SceneNode> Leaves;
};

//! The grid with one solid changed by theChange (or left out when it gives a null shape).
TopoDS_Shape GridWith (const std::function<TopoDS_Shape (const TopoDS_Shape&)>& theChange)
{
    BRep_Builder aBuilder;
    TopoDS_Compound aGrid;
    aBuilder.MakeCompound (aGrid);
    const TopoDS_Shape aSolids = MakeSolidGrid (THE_SOLID_GRID_COUNT);
    int anIndex = 0;
    for (TopoDS_Iterator anIt (aSolids); anIt.More(); anIt.Next(), ++anIndex) {
        const TopoDS_Shape aSolid = anIndex == THE_CHANGED_PART ? theChange (anIt.Value()) : anIt.Value();
        if (!aSolid.IsNull()) {
            aBuilder.Add (aGrid, aSolid);
        }
    }
    return aGrid;
}

//! A model file's scene as the render example builds it, in a view port with a given camera.
class ExampleScene
{
public:
    ExampleScene (const std::string& theModel, const ModelData_Appearance& theChangedPart = ModelData_Appearance())
    {
        myRoot = BuildRenderRoot (ReadRenderModel (theModel), ModelPrs_DM_ShadedWithBoundaries);
        myRoot.Accept (myLeaves);
        if (!theChangedPart.IsNull() && myLeaves.Leaves.size() > std::size_t (THE_CHANGED_PART)) {
            myLeaves.Leaves[THE_CHANGED_PART].SetAppearance (theChangedPart);
        }
        myScene.AddRoot (myRoot);
        myViewPort.Resize (THE_WIDTH, THE_HEIGHT);
        EXPECT_TRUE (myViewPort.AttachToScene (myScene));
        Update();
    }

    const std::vector<ModelPrs_SceneNode>& Leaves() const { return myLeaves.Leaves; }
    ModelPrs_SceneNode                     Part() const { return myLeaves.Leaves.at (THE_CHANGED_PART); }

    void Update()
    {
        myScene.Update();
        myScene.Wait();
    }

    RenderCamera Frame()
    {
        RenderCamera aCamera;
        EXPECT_TRUE (FrameFromGeometry (myScene, ModelPrs_CMT_Top, THE_WIDTH, THE_HEIGHT, aCamera));
        return aCamera;
    }

    ModelData_PixMap Grab (const RenderCamera& theCamera)
    {
        myViewPort.SetCameraView (theCamera.Eye, theCamera.Target, theCamera.Up);
        return myViewPort.GrabToPixMap();
    }

private:
    ModelPrs_SceneNode         myRoot;
    LeafCollector              myLeaves;
    ModelPrs_Scene             myScene;
    ModelPrs_OffscreenViewPort myViewPort;
};

//! Pixels (of RGB) that differ between two pictures of one size, or -1.
int DifferentPixels (const ModelData_PixMap& theA, const ModelData_PixMap& theB)
{
    if (theA.IsNull() || theB.IsNull() || theA.Width() != theB.Width() || theA.Height() != theB.Height()) {
        return -1;
    }
    int aCount = 0;
    for (std::size_t y = 0; y < theA.Height(); ++y) {
        for (std::size_t x = 0; x < theA.Width(); ++x) {
            const std::uint8_t* a = theA.Data() + y * theA.RowSize() + x * theA.PixelSize();
            const std::uint8_t* b = theB.Data() + y * theB.RowSize() + x * theB.PixelSize();
            aCount += (a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) ? 1 : 0;
        }
    }
    return aCount;
}

}

// The pictures that the example made of these models before its many-part
// path was reworked: the work may move or be shared, the pixels stay.
TEST_F (ManyParts, PicturesOfBigScenesAreTheRecordedOnes)
{
    struct Case
    {
        const char*   Name;
        std::string   Model;
        std::uint64_t Hash;
    };
    std::vector<Case> aCases = {
        { "2,000 solids", WriteBRep ("grid.brep", MakeSolidGrid (THE_SOLID_GRID_COUNT)), 0x640381e40f261559ull },
    };
    if (std::filesystem::exists (THE_ASAHI)) {
        aCases.push_back ({ "asahi.brep", THE_ASAHI, 0xbcd0a626bdf99565ull });
    }
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        RenderOptions anOptions;
        anOptions.Model = aCase.Model;
        anOptions.Out = Path ("picture.png");
        anOptions.Width = THE_WIDTH;
        anOptions.Height = THE_HEIGHT;
        std::ostringstream anErrors;
        ASSERT_EQ (RunRender (anOptions, anErrors), RenderExit_Written) << anErrors.str();
        const PictureDigest aDigest = DigestOf (anOptions.Out);
        ASSERT_TRUE (aDigest.Error.empty()) << aDigest.Error;
        EXPECT_EQ (aDigest.Width, THE_WIDTH);
        EXPECT_EQ (aDigest.Height, THE_HEIGHT);
        EXPECT_EQ (aDigest.Hash, aCase.Hash) << "0x" << std::hex << aDigest.Hash;
    }
}

// Hidden, recoloured and moved after the scene was shown, one part of 2,000
// looks as it does in a scene made without it, in that colour or there.
TEST_F (ManyParts, OnePartOfManyIsHiddenRecolouredAndMovedByItsHost)
{
    const std::string aGrid = WriteBRep ("grid.brep", MakeSolidGrid (THE_SOLID_GRID_COUNT));
    ExampleScene aScene (aGrid);
    ASSERT_EQ (aScene.Leaves().size(), std::size_t (THE_SOLID_GRID_COUNT));
    const RenderCamera aCamera = aScene.Frame();
    const ModelData_PixMap aShown = aScene.Grab (aCamera);

    ModelPrs_SceneNode aPart = aScene.Part();
    aPart.SetVisibilityMode (ModelPrs_VM_Hidden);
    aScene.Update();
    const ModelData_PixMap aHidden = aScene.Grab (aCamera);
    {
        ExampleScene aWithout (WriteBRep ("without.brep", GridWith ([] (const TopoDS_Shape&) { return TopoDS_Shape(); })));
        EXPECT_EQ (aWithout.Leaves().size(), std::size_t (THE_SOLID_GRID_COUNT - 1));
        EXPECT_EQ (DifferentPixels (aHidden, aWithout.Grab (aCamera)), 0);
    }
    EXPECT_GT (DifferentPixels (aHidden, aShown), 0);

    aPart.SetVisibilityMode (ModelPrs_VM_Visible);
    aPart.SetAppearance (ModelData_Appearance (THE_NEW_COLOR));
    aScene.Update();
    const ModelData_PixMap aRecoloured = aScene.Grab (aCamera);
    {
        ExampleScene aRed (aGrid, ModelData_Appearance (THE_NEW_COLOR));
        EXPECT_EQ (DifferentPixels (aRecoloured, aRed.Grab (aCamera)), 0);
    }
    EXPECT_GT (DifferentPixels (aRecoloured, aShown), 0);

    aPart.SetAppearance (ModelData_Appearance());
    aPart.SetTransformation (ModelData_Transformation (THE_MOVE));
    aScene.Update();
    const ModelData_PixMap aMoved = aScene.Grab (aCamera);
    {
        gp_Trsf aMove;
        aMove.SetTranslation (gp_Vec (THE_MOVE.X(), THE_MOVE.Y(), THE_MOVE.Z()));
        ExampleScene aThere (WriteBRep ("moved.brep", GridWith ([&aMove] (const TopoDS_Shape& theSolid) { return theSolid.Moved (aMove); })));
        EXPECT_EQ (DifferentPixels (aMoved, aThere.Grab (aCamera)), 0);
    }
    EXPECT_GT (DifferentPixels (aMoved, aShown), 0);
}
