// Models as the readers make them, rendered off screen: framing of parts placed
// by instance transformations, lighting and edges of STL face sets.

#include "RenderTestScene.hxx"
#include "../common/CoarseMesh.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_DisplayMode.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeFactory.hxx>
#include <movri/core/ModelData_Assembly.hxx>
#include <movri/core/ModelData_BRepReader.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_PolyShapeList.hxx>
#include <movri/core/ModelData_RepresentationMask.hxx>
#include <movri/core/ModelData_STLReader.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <BRep_Builder.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>
#include <unistd.h>

using namespace movri;
using movri::test::PixelAt;

namespace {

//! A file in the temporary folder, removed with the object.
class TemporaryFile
{
public:
    TemporaryFile (const std::string& theName, const std::string& theContents)
        : myPath ("/tmp/movri_model_file_test_" + std::to_string (getpid()) + "_" + theName)
    {
        std::ofstream aStream (myPath, std::ios::binary);
        aStream << theContents;
    }
    ~TemporaryFile() { std::remove (myPath.c_str()); }

    const std::string& Path() const { return myPath; }

private:
    std::string myPath;
};

typedef std::array<double, 3> Vec3;

struct Facet
{
    Vec3 Normal;
    std::array<Vec3, 3> Corners;
};

std::string AsciiStl (const std::vector<Facet>& theFacets)
{
    std::string aText = "solid test\n";
    char aLine[160];
    for (const Facet& aFacet : theFacets) {
        std::snprintf (aLine, sizeof (aLine), " facet normal %g %g %g\n  outer loop\n",
                       aFacet.Normal[0], aFacet.Normal[1], aFacet.Normal[2]);
        aText += aLine;
        for (const Vec3& aCorner : aFacet.Corners) {
            std::snprintf (aLine, sizeof (aLine), "   vertex %g %g %g\n", aCorner[0], aCorner[1], aCorner[2]);
            aText += aLine;
        }
        aText += "  endloop\n endfacet\n";
    }
    return aText + "endsolid test\n";
}

std::string BinaryStl (const std::vector<Facet>& theFacets)
{
    std::string aData (80, ' ');
    const std::uint32_t aCount = static_cast<std::uint32_t> (theFacets.size());
    aData.append (reinterpret_cast<const char*> (&aCount), 4);
    auto put = [&aData] (double theValue) {
        const float aValue = static_cast<float> (theValue);
        aData.append (reinterpret_cast<const char*> (&aValue), 4);
    };
    for (const Facet& aFacet : theFacets) {
        for (double aValue : aFacet.Normal) { put (aValue); }
        for (const Vec3& aCorner : aFacet.Corners) {
            for (double aValue : aCorner) { put (aValue); }
        }
        aData.append (2, '\0');
    }
    return aData;
}

//! The 12 triangles of an axis-aligned cube with outward facet normals. Every
//! other triangle lists its corners clockwise, as some writers do.
std::vector<Facet> CubeFacets (double theSize)
{
    const double s = theSize;
    // Each face: outward normal and its corners counter-clockwise seen from outside.
    const Facet aQuads[6] = {
        { { 0, 0, 1 },  { { { 0, 0, s }, { s, 0, s }, { s, s, s } } } },
        { { 0, 0, -1 }, { { { 0, 0, 0 }, { 0, s, 0 }, { s, s, 0 } } } },
        { { 1, 0, 0 },  { { { s, 0, 0 }, { s, s, 0 }, { s, s, s } } } },
        { { -1, 0, 0 }, { { { 0, 0, 0 }, { 0, 0, s }, { 0, s, s } } } },
        { { 0, 1, 0 },  { { { 0, s, 0 }, { 0, s, s }, { s, s, s } } } },
        { { 0, -1, 0 }, { { { 0, 0, 0 }, { s, 0, 0 }, { s, 0, s } } } },
    };
    // The fourth corner of each face closes the quad: a + c - b.
    std::vector<Facet> aFacets;
    for (const Facet& aQuad : aQuads) {
        const Vec3& a = aQuad.Corners[0];
        const Vec3& b = aQuad.Corners[1];
        const Vec3& c = aQuad.Corners[2];
        const Vec3 d = { a[0] + c[0] - b[0], a[1] + c[1] - b[1], a[2] + c[2] - b[2] };
        aFacets.push_back (Facet { aQuad.Normal, { { a, b, c } } });
        aFacets.push_back (Facet { aQuad.Normal, { { a, d, c } } }); // clockwise about the normal
    }
    return aFacets;
}

ModelData_IndexedTriangleSet TriangleSetOf (const ModelData_Model& theModel)
{
    const std::vector<ModelData_SceneGraphElement> aRoots = theModel.Roots();
    if (aRoots.size() != 1) {
        return ModelData_IndexedTriangleSet();
    }
    const ModelData_PolyRepresentation aRep = ModelData_Part::Cast (aRoots[0]).PolyRepresentation();
    if (aRep.IsNull() || aRep.Get().Size() != 1) {
        return ModelData_IndexedTriangleSet();
    }
    return ModelData_IndexedTriangleSet::Cast (aRep.Get()[0]);
}

//! Faces whose normal by corner order points against the expected facet normal.
int CountReversedFaces (const ModelData_IndexedTriangleSet& theSet, const std::vector<Facet>& theFacets)
{
    int aReversed = 0;
    for (std::size_t f = 0; f < theSet.NumberOfFaces(); ++f) {
        const ModelData_Vector aNormal = theSet.FaceNormal (f);
        const ModelData_Point aCorner = theSet.Coordinate (f, 0);
        // Find the facet by its first corner and normal direction: each cube face is axis-aligned.
        bool aMatched = false;
        for (const Facet& aFacet : theFacets) {
            const double aDot = aNormal.X() * aFacet.Normal[0] + aNormal.Y() * aFacet.Normal[1] + aNormal.Z() * aFacet.Normal[2];
            const double aPlane = (aCorner.X() - aFacet.Corners[0][0]) * aFacet.Normal[0]
                                + (aCorner.Y() - aFacet.Corners[0][1]) * aFacet.Normal[1]
                                + (aCorner.Z() - aFacet.Corners[0][2]) * aFacet.Normal[2];
            if (std::abs (aPlane) < 1e-9 && std::abs (std::abs (aDot) - 1.) < 1e-9) {
                aMatched = true;
                if (aDot < 0.) {
                    ++aReversed;
                }
                break;
            }
        }
        EXPECT_TRUE (aMatched) << "face " << f;
    }
    return aReversed;
}

class ModelFileRenderingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 0.f)));
    }

    void Show (const ModelData_Model& theModel, ModelPrs_DisplayMode theMode)
    {
        myRoot = ModelPrs_SceneNodeFactory().CreateGraph (theModel, ModelData_RM_Any);
        ASSERT_FALSE (myRoot.IsNull());
        myRoot.SetDisplayMode (theMode);
        myScene.AddRoot (myRoot);
        ASSERT_TRUE (myViewPort.AttachToScene (myScene));
        myScene.Update();
        myScene.Wait();
    }

    //! Renders after fit all from the given view and checks that the silhouette
    //! is centred: the empty bands on opposite sides differ by a few pixels only.
    void ExpectCentredAfterFitAll (ModelPrs_CameraPositionType theView, const char* theWhat)
    {
        myViewPort.Resize (240, 180);
        myViewPort.SetCameraPositionType (theView);
        myViewPort.FitAll();
        const ModelData_PixMap aPixMap = myViewPort.GrabToPixMap();
        ASSERT_FALSE (aPixMap.IsNull());
        const test::Extent anExtent = test::ForegroundExtent (aPixMap);
        ASSERT_GE (anExtent.XMin, 0) << theWhat;
        const int aLeft = anExtent.XMin, aRight = 239 - anExtent.XMax;
        const int aTop = anExtent.YMin, aBottom = 179 - anExtent.YMax;
        EXPECT_NEAR (aLeft, aRight, 4) << theWhat << " view " << theView;
        EXPECT_NEAR (aTop, aBottom, 4) << theWhat << " view " << theView;
        // Fitted: the model fills one dimension up to the small margin.
        EXPECT_LE (std::min (aLeft + aRight, aTop + aBottom), 12) << theWhat << " view " << theView;
    }

    ModelPrs_Scene             myScene;
    ModelPrs_SceneNode         myRoot;
    ModelPrs_OffscreenViewPort myViewPort;
};

}

TEST_F (ModelFileRenderingTest, PartsPlacedFarFromTheOriginByInstancesAreCentredByFitAll)
{
    // One box part at the origin, shared by two instances placed far away: the
    // prototype itself is nowhere on screen, only its two placed copies.
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (0, 0, 0), gp_Pnt (20, 20, 20)).Shape();
    const ModelData_Part aPart (ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (aBox)));
    ModelData_Assembly anAssembly (Base_UTF16String ("far"));
    anAssembly.AddInstance (aPart, ModelData_Transformation (ModelData_Vector (5000., 3000., -2000.)));
    anAssembly.AddInstance (aPart, ModelData_Transformation (ModelData_Vector (5040., 3000., -2000.)));
    ModelData_Assembly aRoot (Base_UTF16String ("root"));
    // A nested placement on top: the instance transformations compose.
    aRoot.AddInstance (anAssembly, ModelData_Transformation (ModelData_Vector (-300., 100., 50.)));
    ModelData_Model aModel (Base_UTF16String ("model"));
    aModel.AddRoot (aRoot);
    Show (aModel, ModelPrs_DM_Shaded);
    for (ModelPrs_CameraPositionType aView : { ModelPrs_CMT_Top, ModelPrs_CMT_Front, ModelPrs_CMT_Right }) {
        ExpectCentredAfterFitAll (aView, "instances");
    }
}

TEST_F (ModelFileRenderingTest, LocatedCompoundChildrenFromTheBRepReaderAreCentredByFitAll)
{
    // The reader's road: a compound whose children carry their own locations,
    // one of them a located sub-compound.
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (0, 0, 0), gp_Pnt (10, 10, 10)).Shape();
    gp_Trsf aFar, aNext, aSub;
    aFar.SetTranslation (gp_Vec (-4000., 2500., 700.));
    aNext.SetTranslation (gp_Vec (-3970., 2500., 700.));
    aSub.SetTranslation (gp_Vec (0., 0., 30.));
    BRep_Builder aBuilder;
    TopoDS_Compound anInner, anOuter;
    aBuilder.MakeCompound (anInner);
    aBuilder.Add (anInner, aBox.Moved (TopLoc_Location (aFar)));
    aBuilder.MakeCompound (anOuter);
    aBuilder.Add (anOuter, aBox.Moved (TopLoc_Location (aNext)));
    aBuilder.Add (anOuter, anInner.Moved (TopLoc_Location (aSub)));
    Show (ModelData_BRepReader::Convert (anOuter, Base_UTF16String ("located")), ModelPrs_DM_Shaded);
    // Front: x across, z up. The boxes span x -4000..-3960 and z 700..740.
    ExpectCentredAfterFitAll (ModelPrs_CMT_Front, "compound");
    ExpectCentredAfterFitAll (ModelPrs_CMT_Top, "compound");
}

// A model that carries a triangulation coarser than the scene's mesher
// parameters ask for (as terrain models do) is meshed again before display.
TEST_F (ModelFileRenderingTest, CoarseStoredMeshesAreMeshedAgainBeforeDisplay)
{
    const TopoDS_Shape aSphere = test::CoarselyMeshedSphere();
    const int aStored = test::FirstFaceTriangles (aSphere);
    Show (ModelData_BRepReader::Convert (aSphere, Base_UTF16String ("coarse")), ModelPrs_DM_Shaded);
    EXPECT_GT (test::FirstFaceTriangles (aSphere), 4 * aStored);
}

TEST_F (ModelFileRenderingTest, StlReaderOrientsTrianglesByTheirFacetNormals)
{
    const std::vector<Facet> aCube = CubeFacets (10.);
    const TemporaryFile anAscii ("cube_ascii.stl", AsciiStl (aCube));
    const TemporaryFile aBinary ("cube_binary.stl", BinaryStl (aCube));
    for (const TemporaryFile* aFile : { &anAscii, &aBinary }) {
        const ModelData_IndexedTriangleSet aSet = TriangleSetOf (ModelData_STLReader::Read (aFile->Path()));
        ASSERT_FALSE (aSet.IsNull()) << aFile->Path();
        EXPECT_EQ (aSet.NumberOfFaces(), 12u);
        EXPECT_EQ (aSet.NumberOfVertices(), 8u); // vertices stay shared
        EXPECT_EQ (CountReversedFaces (aSet, aCube), 0) << aFile->Path();
    }

    // A zero normal leaves the corner order as the file gives it.
    std::vector<Facet> aZero = aCube;
    for (Facet& aFacet : aZero) {
        aFacet.Normal = { 0., 0., 0. };
    }
    const TemporaryFile aZeroFile ("cube_zero.stl", AsciiStl (aZero));
    const ModelData_IndexedTriangleSet aSet = TriangleSetOf (ModelData_STLReader::Read (aZeroFile.Path()));
    ASSERT_FALSE (aSet.IsNull());
    EXPECT_EQ (CountReversedFaces (aSet, aCube), 6);
}

TEST_F (ModelFileRenderingTest, LitStlFacesOfDifferentOrientationShowDifferentShades)
{
    const TemporaryFile aFile ("cube_lit.stl", BinaryStl (CubeFacets (10.)));
    Show (ModelData_STLReader::Read (aFile.Path()), ModelPrs_DM_Shaded);
    myViewPort.Resize (200, 200);
    // Well off the diagonal: the two bright headlights mirror each other across
    // the line of sight, so only there do the three visible faces meet the
    // lights at clearly different angles.
    myViewPort.SetCameraView (ModelData_Point (40., -10., 20.), ModelData_Point (5., 5., 5.), ModelData_Direction (0., 0., 1.));
    myViewPort.FitAll();
    const ModelData_PixMap aPixMap = myViewPort.GrabToPixMap();
    ASSERT_FALSE (aPixMap.IsNull());
    // Histogram of the foreground's grey levels in bins of 8.
    std::map<int, int> aBins;
    int aForeground = 0;
    for (std::size_t y = 0; y < aPixMap.Height(); ++y) {
        for (std::size_t x = 0; x < aPixMap.Width(); ++x) {
            const test::Pixel aPixel = PixelAt (aPixMap, x, y);
            if (aPixel[0] + aPixel[1] + aPixel[2] <= 12) {
                continue;
            }
            ++aForeground;
            ++aBins[(aPixel[0] + aPixel[1] + aPixel[2]) / 3 / 8];
        }
    }
    ASSERT_GT (aForeground, 2000);
    // Each visible face is one flat shade: three well-filled levels, clearly apart.
    std::vector<int> aLevels;
    for (const auto& aBin : aBins) {
        if (aBin.second > aForeground / 10) {
            aLevels.push_back (aBin.first);
        }
    }
    ASSERT_EQ (aLevels.size(), 3u) << "foreground " << aForeground;
    EXPECT_GE (aLevels[1] - aLevels[0], 2);
    EXPECT_GE (aLevels[2] - aLevels[1], 2);
}

TEST_F (ModelFileRenderingTest, StlFeatureEdgeModeDrawsNoTriangleDiagonals)
{
    // Seen from the top, the cube's top face is split by one diagonal through
    // the image centre. Mode 2 draws it (every triangle edge), mode 4 only the
    // cube's creases, which lie on the silhouette.
    const TemporaryFile aFile ("cube_edges.stl", AsciiStl (CubeFacets (10.)));
    Show (ModelData_STLReader::Read (aFile.Path()), ModelPrs_DM_ShadedWithBoundaries);
    auto darkPixelsNearCentre = [this]() {
        myViewPort.Resize (160, 160);
        myViewPort.SetCameraPositionType (ModelPrs_CMT_Top);
        myViewPort.FitAll();
        const ModelData_PixMap aPixMap = myViewPort.GrabToPixMap();
        int aDark = 0;
        for (std::size_t y = 60; y < 100; ++y) {
            for (std::size_t x = 60; x < 100; ++x) {
                const test::Pixel aPixel = PixelAt (aPixMap, x, y);
                if (aPixel[0] + aPixel[1] + aPixel[2] < 90) {
                    ++aDark;
                }
            }
        }
        // The face itself is lit.
        const test::Pixel aFace = PixelAt (aPixMap, 30, 60);
        EXPECT_GT (aFace[0] + aFace[1] + aFace[2], 150);
        return aDark;
    };
    EXPECT_GE (darkPixelsNearCentre(), 20);
    myRoot.SetDisplayMode (ModelPrs_DM_ShadedWithFeatureEdges);
    myScene.Update();
    myScene.Wait();
    EXPECT_EQ (darkPixelsNearCentre(), 0);
}
