#include <common/AddressSpaceLimit.hxx>
#include <common/DemoModel.hxx>
#include <core/TestLoggerSink.hxx>

#include "ModelData_BRepRecordMaker.hxx"

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_BRepReader.hxx>
#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_PolyShapeList.hxx>
#include <movri/core/ModelData_STLReader.hxx>
#include <movri/core/ModelG_WriterHelper.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <gp_Trsf.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Bnd_Box.hxx>
#include <gp_Ax2.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <GeomTools_Curve2dSet.hxx>
#include <GeomTools_CurveSet.hxx>
#include <GeomTools_SurfaceSet.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <BRepTools.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopTools_FormatVersion.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace movri;

namespace {

//! A private folder for the files one test writes, removed afterwards.
class ReaderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string aTemplate = (std::filesystem::temp_directory_path() / "movri_model_XXXXXX").string();
        ASSERT_NE (nullptr, ::mkdtemp (&aTemplate[0]));
        myDir = aTemplate;
    }
    void TearDown() override
    {
        std::error_code anError;
        std::filesystem::remove_all (myDir, anError);
    }

    std::string Write (const std::string& theName, const std::string& theBytes) const
    {
        const std::string aPath = (myDir / theName).string();
        std::ofstream aStream (aPath, std::ios::binary);
        aStream.write (theBytes.data(), static_cast<std::streamsize> (theBytes.size()));
        return aPath;
    }

    //! Expects Read to throw a Base_Exception whose message names the file
    //! and, where one is given, holds theMessage.
    template <typename Reader>
    void ExpectFailure (const std::string& thePath, const char* theWhat, const std::string& theMessage = std::string())
    {
        try {
            Reader::Read (Base_UTF16String (thePath));
            ADD_FAILURE() << theWhat << ": no exception";
        } catch (const Base_Exception& theError) {
            EXPECT_NE (std::string::npos, std::string (theError.What()).find (thePath)) << theWhat << ": " << theError.What();
            EXPECT_NE (std::string::npos, std::string (theError.What()).find (theMessage)) << theWhat << ": " << theError.What();
        }
    }

    std::filesystem::path myDir;
};

//! Binary STL of the triangles (9 floats each).
std::string binarySTL (const std::vector<float>& theCoords, const char* theHeader = "binary")
{
    std::string aData (80, '\0');
    std::memcpy (&aData[0], theHeader, std::strlen (theHeader));
    const std::uint32_t aCount = static_cast<std::uint32_t> (theCoords.size() / 9);
    aData.append (reinterpret_cast<const char*> (&aCount), 4);
    for (std::uint32_t i = 0; i < aCount; ++i) {
        const float aNormal[3] = { 0.f, 0.f, 1.f };
        aData.append (reinterpret_cast<const char*> (aNormal), 12);
        aData.append (reinterpret_cast<const char*> (&theCoords[9 * i]), 36);
        aData.append (2, '\0');
    }
    return aData;
}

//! Two triangles of the unit square, sharing an edge.
const std::vector<float> THE_SQUARE = { 0, 0, 0,  1, 0, 0,  1, 1, 0,
                                        0, 0, 0,  1, 1, 0,  0, 1, 0 };

const char* THE_ASCII_SQUARE =
    "solid square\n"
    "  facet normal 0 0 1\n    outer loop\n      vertex 0 0 0\n      vertex 1 0 0\n      vertex 1 1 0\n    endloop\n  endfacet\n"
    "  facet normal 0 0 1\n    outer loop\n      vertex 0 0 0\n      vertex 1.0e0 1 0\n      vertex -0 1 +0\n    endloop\n  endfacet\n"
    "endsolid square\n";

ModelData_IndexedTriangleSet onlyTriangleSet (const ModelData_Model& theModel)
{
    EXPECT_EQ (1u, theModel.NumberOfRoots());
    const ModelData_Part aPart = ModelData_Part::Cast (theModel.Root (0));
    EXPECT_FALSE (aPart.IsNull());
    const ModelData_PolyRepresentation aRep = aPart.PolyRepresentation (ModelData_RM_FineLOD);
    EXPECT_FALSE (aRep.IsNull());
    if (aRep.IsNull() || aRep.Get().Size() != 1) {
        return ModelData_IndexedTriangleSet();
    }
    return ModelData_IndexedTriangleSet::Cast (aRep.Get()[0]);
}

}

TEST_F (ReaderTest, BRepCompoundBecomesAssemblyOfSharedParts)
{
    const TopoDS_Shape aBox      = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (1., 2.).Shape();
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (20., 0., 0.));

    BRep_Builder aBuilder;
    TopoDS_Compound aNested, aRoot;
    aBuilder.MakeCompound (aNested);
    aBuilder.Add (aNested, aCylinder);
    aBuilder.MakeCompound (aRoot);
    aBuilder.Add (aRoot, aBox);
    aBuilder.Add (aRoot, aBox.Moved (TopLoc_Location (aMove)));
    aBuilder.Add (aRoot, aCylinder);
    aBuilder.Add (aRoot, aNested.Moved (TopLoc_Location (aMove)));
    const std::string aPath = (myDir / "parts.brep").string();
    ASSERT_TRUE (BRepTools::Write (aRoot, aPath.c_str()));

    const ModelData_Model aModel = ModelData_BRepReader::Read (Base_UTF16String (aPath));
    EXPECT_EQ ("parts", aModel.Name().ToUTF8());
    ASSERT_EQ (1u, aModel.NumberOfRoots());
    const ModelData_Assembly anAssembly = ModelData_Assembly::Cast (aModel.Root (0));
    ASSERT_FALSE (anAssembly.IsNull());
    ASSERT_EQ (4u, anAssembly.NumberOfInstances());

    const ModelData_Instance aFirst = anAssembly.Instance (0), aSecond = anAssembly.Instance (1);
    EXPECT_FALSE (aFirst.HasTransformation());
    ASSERT_TRUE (aSecond.HasTransformation());
    EXPECT_DOUBLE_EQ (20., aSecond.Transformation().ToOCC().TranslationPart().X());
    EXPECT_TRUE (aFirst.Reference().IsSame (aSecond.Reference())) << "the same box placed twice is one part";

    const ModelData_Part aBoxPart = ModelData_Part::Cast (aFirst.Reference());
    ASSERT_FALSE (aBoxPart.IsNull());
    const ModelData_BRepRepresentation aBRep = aBoxPart.BRepRepresentation();
    ASSERT_FALSE (aBRep.IsNull());
    ASSERT_EQ (1u, aBRep.Get().Size());
    EXPECT_EQ (TopAbs_SOLID, aBRep.Get()[0].ToOCC().ShapeType());
    EXPECT_TRUE (aBRep.Get()[0].ToOCC().Location().IsIdentity()) << "the placement lives in the instance";

    const ModelData_Assembly aSub = ModelData_Assembly::Cast (anAssembly.Instance (3).Reference());
    ASSERT_FALSE (aSub.IsNull());
    ASSERT_EQ (1u, aSub.NumberOfInstances());
    EXPECT_TRUE (aSub.Instance (0).Reference().IsSame (anAssembly.Instance (2).Reference()))
        << "the cylinder is shared across assemblies";

    ModelG_WriterHelper::PartList aParts;
    ModelG_WriterHelper::AccumulateParts (aModel, ModelG_WriterHelper::ElementFilter(), aParts);
    EXPECT_EQ (4u, aParts.size());
}

TEST_F (ReaderTest, BRepSingleShapeBecomesOnePart)
{
    const std::string aPath = (myDir / "box.brep").string();
    ASSERT_TRUE (BRepTools::Write (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(), aPath.c_str()));
    const ModelData_Model aModel = ModelData_BRepReader::Read (Base_UTF16String (aPath));
    ASSERT_EQ (1u, aModel.NumberOfRoots());
    const ModelData_Part aPart = ModelData_Part::Cast (aModel.Root (0));
    ASSERT_FALSE (aPart.IsNull());
    EXPECT_EQ (1u, aPart.BRepRepresentation().Get().Size());
}

TEST_F (ReaderTest, BRepRealFileWhenInstalled)
{
    const char* aCandidates[] = { "/usr/share/opencascade/data/occ/Bottom.brep",
                                  "/usr/share/opencascade/data/occ/CrankArm.brep" };
    for (const char* aPath : aCandidates) {
        if (!std::filesystem::exists (aPath)) {
            continue;
        }
        const ModelData_Model aModel = ModelData_BRepReader::Read (Base_UTF16String (aPath));
        ModelG_WriterHelper::PartList aParts;
        ModelG_WriterHelper::AccumulateParts (aModel, ModelG_WriterHelper::ElementFilter(), aParts);
        EXPECT_FALSE (aParts.empty()) << aPath;
        for (const auto& anOccurrence : aParts) {
            EXPECT_FALSE (anOccurrence.first.BRepRepresentation().IsNull());
        }
        return;
    }
    GTEST_SKIP() << "no B-rep sample files installed (occt-misc)";
}

// The checks after OCCT's reader (curves on faces that follow their edges,
// ranges that run forwards) hold for every B-rep sample of real models.
TEST_F (ReaderTest, BRepEveryInstalledSampleReads)
{
    const std::filesystem::path aFolder = "/usr/share/opencascade/data/occ";
    std::error_code anError;
    int aNbRead = 0;
    for (const std::filesystem::directory_entry& anEntry : std::filesystem::directory_iterator (aFolder, anError)) {
        const std::string anExtension = anEntry.path().extension().string();
        if (anExtension != ".brep" && anExtension != ".rle") {
            continue;
        }
        EXPECT_NO_THROW (ModelData_BRepReader::Read (anEntry.path().string())) << anEntry.path();
        ++aNbRead;
    }
    if (aNbRead == 0) {
        GTEST_SKIP() << "no B-rep sample files installed (occt-misc)";
    }
}

namespace {

//! Whether OCCT's record reader makes the curve (theDimension 2 or 3) or
//! surface (0) that theStream holds next, read as OCCT's reader reads it.
bool OCCTMakes (int theDimension, std::istream& theStream)
{
    try {
        switch (theDimension) {
            case 2:  return !GeomTools_Curve2dSet::ReadCurve2d (theStream).IsNull();
            case 3:  return !GeomTools_CurveSet::ReadCurve (theStream).IsNull();
            default: return !GeomTools_SurfaceSet::ReadSurface (theStream).IsNull();
        }
    } catch (const std::ios_base::failure&) {
        return false;
    }
}

bool OCCTMakes (int theDimension, const std::string& theRecord)
{
    std::istringstream aStream (theRecord);
    aStream.exceptions (std::ios::failbit | std::ios::badbit);
    return OCCTMakes (theDimension, aStream);
}

bool MakerMakes (int theDimension, const std::string& theRecord)
{
    return ModelData_BRepRecordMaker::CanMake (theDimension, theRecord.data(), theRecord.data() + theRecord.size());
}

}

// The check makes each geometry record with a maker of its own, which reads
// the numbers itself (OCCT's converter is safe on one thread at a time) and
// builds the curve or surface as OCCT's record readers do: both make every
// record of the sample files, and both refuse the same bad records.
TEST_F (ReaderTest, BRepRecordsAreMadeAsOCCTsRecordReadersMakeThem)
{
    const std::filesystem::path aFolder = "/usr/share/opencascade/data/occ";
    std::error_code anError;
    int aNbFiles = 0, aNbRecords = 0;
    for (const std::filesystem::directory_entry& anEntry : std::filesystem::directory_iterator (aFolder, anError)) {
        const std::string anExtension = anEntry.path().extension().string();
        if (anExtension != ".brep" && anExtension != ".rle") {
            continue;
        }
        std::ifstream aFile (anEntry.path(), std::ios::binary);
        const std::string aText ((std::istreambuf_iterator<char> (aFile)), std::istreambuf_iterator<char>());
        ++aNbFiles;
        const std::pair<const char*, int> THE_SECTIONS[] = { { "\nCurve2ds ", 2 }, { "\nCurves ", 3 }, { "\nSurfaces ", 0 } };
        for (const auto& [aName, aDimension] : THE_SECTIONS) {
            const std::size_t aSection = aText.find (aName);
            if (aSection == std::string::npos) {
                continue;
            }
            std::istringstream aStream (aText);
            aStream.seekg (static_cast<std::streamoff> (aSection + std::strlen (aName)));
            int aNbInSection = 0;
            aStream >> aNbInSection;
            for (int i = 0; i < aNbInSection; ++i) {
                aStream >> std::ws;
                const std::streamoff aFirst = aStream.tellg();
                const bool isMadeByOCCT = OCCTMakes (aDimension, aStream);
                const std::streamoff anEnd = aStream.tellg();
                ASSERT_TRUE (aFirst >= 0 && anEnd > aFirst) << anEntry.path();
                const std::string aRecord = aText.substr (static_cast<std::size_t> (aFirst), static_cast<std::size_t> (anEnd - aFirst));
                ASSERT_EQ (MakerMakes (aDimension, aRecord), isMadeByOCCT) << anEntry.path() << ": " << aRecord;
                ++aNbRecords;
            }
        }
    }
    if (aNbFiles == 0) {
        std::cout << "no B-rep sample files installed (occt-misc): bad records only" << std::endl;
    } else {
        EXPECT_GT (aNbRecords, 0);
    }

    // Records of each type, with the faults each constructor looks for; a
    // record whose basis cannot be made (UnmadeBasis, its end) crashes
    // OCCT's reader, which dereferences the null basis.
    struct Case
    {
        int         Dimension;
        std::string Record;
        std::string UnmadeBasis;
    };
    const std::string aLine = "1 0 0 0 1 0 0";
    const std::string aBadLine = "1 0 0 0 0 0 0";
    const std::string aC0BSpline = "7 0 0 1 3 3 0 0 1 1 0 0 2 0 0 0 2 1 1 2 2";
    const std::vector<Case> aCases = {
        // 2D curves
        { 2, "1 0 0 1 0", "" },                        // line
        { 2, "1 0 0 0 0", "" },                        // zero direction
        { 2, "1 0 0 1e-400 -0", "" },
        { 2, "2 0 0 1 0 0 1 2", "" },                  // circle
        { 2, "2 0 0 1 0 0 1 -2", "" },
        { 2, "2 0 0 0 0 0 1 2", "" },
        { 2, "2 0 0 1 0 0 0 2", "" },
        { 2, "3 0 0 1 0 0 1 3 2", "" },                // ellipse
        { 2, "3 0 0 1 0 0 1 2 3", "" },
        { 2, "3 0 0 1 0 0 1 3 -2", "" },
        { 2, "4 0 0 1 0 0 1 2", "" },                  // parabola
        { 2, "4 0 0 1 0 0 1 -2", "" },
        { 2, "5 0 0 1 0 0 1 3 2", "" },                // hyperbola
        { 2, "5 0 0 1 0 0 1 -3 2", "" },
        { 2, "5 0 0 1 0 0 1 3 -2", "" },
        { 2, "6 0 2 0 0 1 1 2 0", "" },                // Bezier
        { 2, "6 1 2 0 0 1 1 1 2 2 0 1", "" },
        { 2, "6 1 2 0 0 1 1 1 0 2 0 1", "" },
        { 2, "6 1 2 0 0 1 1 1 -1 2 0 1", "" },
        { 2, "6 0 0 0 0", "" },
        { 2, "6 2 1 0 0 1 1", "" },                    // a flag that is not 0 or 1
        { 2, "7 0 0 1 2 2 0 0 1 1 0 2 1 2", "" },      // B-spline
        { 2, "7 0 0 1 2 2 0 0 1 1 1 2 0 2", "" },      // knots out of order
        { 2, "7 0 0 1 2 2 0 0 1 1 0 3 1 3", "" },      // multiplicities too large
        { 2, "7 1 0 1 2 2 0 0 0 1 1 0 0 2 1 2", "" },  // a zero weight
        { 2, "7 1 0 1 2 2 0 0 1 1 1 -1 0 2 1 2", "" },
        { 2, "7 0 1 1 2 2 0 0 1 1 0 2 1 2", "" },      // periodic: poles and knots disagree
        { 2, "7 0 0 1.5 2 2 0 0 1 1 0 2 1 2", "" },    // a degree that reads as two numbers
        { 2, "7 0 0 1 2 2 0x0 0 1 1 0x0p0 2 0x1p0 2", "" },
        { 2, "8 0 1 1 0 0 1 0", "" },                  // trimmed
        { 2, "8 1 1 1 0 0 1 0", "" },                  // an empty range
        { 2, "8 0 1 2 0 0 1 0 0 1 -2", "2 0 0 1 0 0 1 -2" },
        { 2, "9 1 2 0 0 1 0 0 1 2", "" },              // offset
        { 2, "9 1 1 0 0 0 0", "1 0 0 0 0" },
        { 2, "9 1 7 0 0 1 3 3 0 0 1 0 2 1 0 2 1 1 2 2", "" }, // of a basis with a corner
        // 3D curves
        { 3, aLine, "" },
        { 3, aBadLine, "" },
        { 3, "2 0 0 0 0 0 1 1 0 0 0 1 0 2", "" },      // circle
        { 3, "2 0 0 0 0 0 1 1 0 0 0 1 0 -2", "" },
        { 3, "2 0 0 0 0 0 1 0 0 1 0 1 0 2", "" },      // X along the normal
        { 3, "2 0 0 0 0 0 1 1 1 0 0 1 0 2", "" },
        { 3, "3 0 0 0 0 0 1 1 0 0 0 1 0 3 2", "" },    // ellipse
        { 3, "3 0 0 0 0 0 1 1 0 0 0 1 0 2 3", "" },
        { 3, "3 0 0 0 0 0 1 1 0 0 0 1 0 3 -2", "" },
        { 3, "4 0 0 0 0 0 1 1 0 0 0 1 0 2", "" },      // parabola
        { 3, "4 0 0 0 0 0 1 1 0 0 0 1 0 -2", "" },
        { 3, "5 0 0 0 0 0 1 1 0 0 0 1 0 3 2", "" },    // hyperbola
        { 3, "5 0 0 0 0 0 1 1 0 0 0 1 0 -3 2", "" },
        { 3, "6 0 1 0 0 0 1 1 1", "" },                // Bezier
        { 3, "6 1 1 0 0 0 1 1 1 1 0", "" },
        { 3, "6 0 0 0 0 0", "" },
        { 3, aC0BSpline, "" },                         // B-spline
        { 3, "7 0 0 1 2 2 0 0 0 1 1 1 1 2 0 2", "" },
        { 3, "7 0 0 1 2 2 0 0 0 1 1 1 0 1 1 1", "" },  // too few knots for the poles
        { 3, "7 1 0 1 2 2 0 0 0 0 1 1 1 1 0 2 1 2", "" },
        { 3, "7 0 0 " + std::to_string (Geom_BSplineCurve::MaxDegree() + 1) + " 2 2 0 0 0 1 1 1 0 2 1 2", "" },
        { 3, "7 0 0 1 2 2 0 0 0 1 1 1 0 99999999999 1 2", "" }, // an integer out of range
        { 3, "8 0 1 " + aLine, "" },                   // trimmed
        { 3, "8 0 0 " + aLine, "" },
        { 3, "8 0 1 " + aBadLine, aBadLine },
        { 3, "9 1 0 0 1 " + aC0BSpline, "" },          // offset: of a basis with a corner
        { 3, "9 1 0 0 1 2 0 0 0 0 0 1 1 0 0 0 1 0 2", "" },
        { 3, "9 1 0 0 0 2 0 0 0 0 0 1 1 0 0 0 1 0 2", "" },
        { 3, "9 1 0 0 1 " + aBadLine, aBadLine },
        // surfaces
        { 0, "1 0 0 0 0 0 1 1 0 0 0 1 0", "" },        // plane
        { 0, "1 0 0 0 0 0 1 1 0 0 0 -1 0", "" },
        { 0, "1 0 0 0 0 0 0 1 0 0 0 1 0", "" },
        { 0, "1 0 0 0 0 0 1 0 0 2 0 1 0", "" },
        { 0, "1 0 0 0 0 0 1 1 0 0 0 0 0", "" },
        { 0, "2 0 0 0 0 0 1 1 0 0 0 1 0 2", "" },      // cylinder
        { 0, "2 0 0 0 0 0 1 1 0 0 0 1 0 -2", "" },
        { 0, "3 0 0 0 0 0 1 1 0 0 0 1 0 2 0.5", "" },  // cone
        { 0, "3 0 0 0 0 0 1 1 0 0 0 1 0 -2 0.5", "" },
        { 0, "3 0 0 0 0 0 1 1 0 0 0 1 0 2 0", "" },
        { 0, "3 0 0 0 0 0 1 1 0 0 0 1 0 2 1.6", "" },
        { 0, "4 0 0 0 0 0 1 1 0 0 0 1 0 2", "" },      // sphere
        { 0, "4 0 0 0 0 0 1 1 0 0 0 1 0 -2", "" },
        { 0, "5 0 0 0 0 0 1 1 0 0 0 1 0 3 1", "" },    // torus
        { 0, "5 0 0 0 0 0 1 1 0 0 0 1 0 3 -1", "" },
        { 0, "5 0 0 0 0 0 1 1 0 0 0 1 0 -3 1", "" },
        { 0, "6 0 0 1 " + aLine, "" },                 // linear extrusion
        { 0, "6 0 0 0 " + aLine, "" },
        { 0, "6 0 0 1 " + aBadLine, aBadLine },
        { 0, "7 0 0 0 0 0 1 " + aLine, "" },           // revolution
        { 0, "7 0 0 0 0 0 0 " + aLine, "" },
        { 0, "7 0 0 0 0 0 1 " + aBadLine, aBadLine },
        { 0, "8 0 0 1 1 0 0 0 0 1 0 1 0 0 1 1 0", "" }, // Bezier
        { 0, "8 1 0 1 1 0 0 0 1 0 1 0 1 1 0 1 0 1 1 0 1 1 1", "" },
        { 0, "8 0 1 1 1 0 0 0 1 0 1 0 1 1 0 1 0 1 1 0 -1 1 1", "" },
        { 0, "8 0 0 0 0 0 0 0", "" },
        { 0, "9 0 0 0 0 1 1 2 2 2 2 0 0 0 0 1 0 1 0 0 1 1 0 0 2 1 2 0 2 1 2", "" }, // B-spline
        { 0, "9 0 0 0 0 1 1 2 2 2 2 0 0 0 0 1 0 1 0 0 1 1 0 1 2 0 2 0 2 1 2", "" },
        { 0, "9 0 0 0 0 1 1 2 2 2 2 0 0 0 0 1 0 1 0 0 1 1 0 0 2 1 2 0 3 1 3", "" },
        { 0, "9 1 0 0 0 1 1 2 2 2 2 0 0 0 1 0 1 0 1 1 0 0 1 1 1 0 1 0 2 1 2 0 2 1 2", "" },
        { 0, "9 0 0 0 1 1 1 2 2 2 2 0 0 0 0 1 0 1 0 0 1 1 0 0 2 1 2 0 2 1 2", "" },
        { 0, "9 1 0 0 0 1 1 2 2 2 2 0 0 0 0 0 1 0 1 1 0 0 1 1 1 0 1 0 2 1 2 0 2 1 2", "" },
        { 0, "10 0 1 0 1 1 0 0 0 0 0 1 1 0 0 0 1 0", "" }, // rectangular trimmed
        { 0, "10 0 0 0 1 1 0 0 0 0 0 1 1 0 0 0 1 0", "" },
        { 0, "10 0 1 0 1 2 0 0 0 0 0 1 1 0 0 0 1 0 -2", "2 0 0 0 0 0 1 1 0 0 0 1 0 -2" },
        { 0, "11 1 1 0 0 0 0 0 1 1 0 0 0 1 0", "" },    // offset
        { 0, "11 1 2 0 0 0 0 0 1 1 0 0 0 1 0 -2", "2 0 0 0 0 0 1 1 0 0 0 1 0 -2" },
        { 0, "11 1 9 0 0 0 0 1 1 3 2 3 2 0 0 0 0 1 0 1 0 0 1 1 0 2 0 1 2 1 1 0 2 1 1 2 2 0 2 1 2", "" }, // of a basis with a corner
        // numbers as OCCT's converter reads them
        { 3, "1 0 0 0 0x1p-2000 0 0", "" },
        { 3, "1 0 0 0 0x1p3 0 0", "" },
        { 3, "1 0 0 0 1e999x 0 0", "" },
        { 3, "1 0 0 0 1e-99999x 0 0", "" },
        { 3, "1 0 0 0 +-1 0 0", "" },
        { 3, "1 0 0 0 1,5 0 0", "" },
        { 3, "2 0 0 0 0 0 1 1 0 0 0 1 0 " + std::string (300, '1'), "" }, // a token longer than OCCT's buffer
        { 3, "2 0 0 0 0 0 1 1 0 0 0 1 0 -" + std::string (253, '0') + "1", "" },
        { 3, "2 0 0 0 0 0 1 1 0 0 0 1 0 -" + std::string (254, '0') + "1", "" },
        { 3, "2 0 0 0 0 0 1 1 0 0 0 1 0", "" },        // the record ends early: reads the radius as 0
        { 3, "6 0", "" },
        { 3, "+1 0 0 0 1 0 0", "" },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Record);
        if (aCase.UnmadeBasis.empty()) {
            EXPECT_EQ (MakerMakes (aCase.Dimension, aCase.Record), OCCTMakes (aCase.Dimension, aCase.Record));
        } else {
            // Extrusions and revolutions (types 6 and 7) have a curve for basis.
            const int aBasisDimension = aCase.Dimension == 0 && std::stoi (aCase.Record) < 8 ? 3 : aCase.Dimension;
            ASSERT_FALSE (OCCTMakes (aBasisDimension, aCase.UnmadeBasis));
            EXPECT_FALSE (MakerMakes (aBasisDimension, aCase.UnmadeBasis));
            EXPECT_FALSE (MakerMakes (aCase.Dimension, aCase.Record));
        }
    }
}

TEST_F (ReaderTest, BRepUnreadableFilesNameTheFile)
{
    ExpectFailure<ModelData_BRepReader> ((myDir / "missing.brep").string(), "missing file");
    ExpectFailure<ModelData_BRepReader> (Write ("garbage.brep", "this is not a B-rep file\n"), "garbage");
    ExpectFailure<ModelData_BRepReader> (Write ("empty.brep", ""), "empty file");
    ExpectFailure<ModelData_BRepReader> (myDir.string(), "a folder");
}

namespace {

//! One edge on a B-spline curve, as BRepTools::Write gives it.
const std::string THE_EDGE_BREP =
    "DBRep_DrawableShape\n\nCASCADE Topology V1, (c) Matra-Datavision\n"
    "Locations 0\nCurve2ds 0\nCurves 1\n7 0 0  1 2 2  -0 -0 -0  1 1 1 \n 0 2 1 2\n"
    "Polygon3D 0\nPolygonOnTriangulations 0\nSurfaces 0\nTriangulations 0\n\n"
    "TShapes 3\nVe\n1e-07\n0 0 0\n0 0\n\n0101101\n*\nVe\n1e-07\n1 1 1\n0 0\n\n0101101\n*\n"
    "Ed\n 1e-07 1 1 0\n1  1 0 0 1\n0\n\n1101000\n+3 0 -2 0 *\n\n+1 0 \n";

//! THE_EDGE_BREP with the first theOld replaced by theNew.
std::string EdgeWith (const std::string& theOld, const std::string& theNew)
{
    std::string aText = THE_EDGE_BREP;
    const std::size_t aPos = aText.find (theOld);
    EXPECT_NE (aPos, std::string::npos) << theOld;
    return aPos == std::string::npos ? aText : aText.replace (aPos, theOld.size(), theNew);
}

//! theText with the first theOld replaced by theNew.
std::string Replaced (std::string theText, const std::string& theOld, const std::string& theNew)
{
    const std::size_t aPos = theText.find (theOld);
    EXPECT_NE (aPos, std::string::npos) << theOld;
    return aPos == std::string::npos ? theText : theText.replace (aPos, theOld.size(), theNew);
}

//! Location records: translations by (1, 0, 0) and (0, 1, 0), a scaling by 2, a matrix of no volume.
const std::string THE_T = "1\n1 0 0 1\n0 1 0 0\n0 0 1 0\n";
const std::string THE_U = "1\n1 0 0 0\n0 1 0 1\n0 0 1 0\n";
const std::string THE_S = "1\n2 0 0 0\n0 2 0 0\n0 0 2 0\n";
const std::string THE_FLAT = "1\n0 0 0 0\n0 0 0 0\n0 0 0 0\n";

//! A file of geometry only: one 2D curve and one curve record where given,
//! theNbSurfaces surface records, and no shapes.
std::string GeometryOnly (const std::string& theCurve2d, const std::string& theCurve, const std::string& theSurfaces,
                          int theNbSurfaces = 1)
{
    auto aSection = [] (const char* theName, const std::string& theRecords, int theCount) {
        return std::string (theName) + (theRecords.empty() ? " 0\n" : " " + std::to_string (theCount) + "\n" + theRecords + "\n");
    };
    return "CASCADE Topology V1, (c) Matra-Datavision\nLocations 0\n" + aSection ("Curve2ds", theCurve2d, 1)
         + aSection ("Curves", theCurve, 1) + "Polygon3D 0\nPolygonOnTriangulations 0\n"
         + aSection ("Surfaces", theSurfaces, theNbSurfaces) + "Triangulations 0\n\nTShapes 0\n\n+0 0\n";
}

//! A cylinder whose side lost the curve of one of its circles on it, as
//! BRepTools::Write gives it. A shapes section that OCCT's reader follows out
//! of step leaves such edges behind, and OCCT's mesher can crash on them.
std::string CylinderWithoutACurveOnItsSide()
{
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (1., 2.).Shape();
    for (TopExp_Explorer aFaces (aCylinder, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaces.Current());
        TopLoc_Location aLocation;
        if (BRep_Tool::Surface (aFace, aLocation)->IsKind (STANDARD_TYPE (Geom_Plane))) {
            continue;
        }
        for (TopExp_Explorer anEdges (aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges.Current());
            if (!BRep_Tool::IsClosed (anEdge, aFace)) {
                BRep_Builder().UpdateEdge (anEdge, Handle(Geom2d_Curve)(), aFace, 1e-7);
                break;
            }
        }
        break;
    }
    std::ostringstream aStream;
    BRepTools::Write (aCylinder, aStream);
    return aStream.str();
}

//! The common part of two crossed cylinders, as BRepTools::Write gives it,
//! with one coordinate (0: u, 1: v) of an inner pole of the first B-spline
//! curve on a surface set to theValue. Its intersection edges are B-splines on
//! the cylinders, so the pole is one the face's mesh must follow.
std::string CrossedCylindersWithPCurvePole (int theCoordinate, const std::string& theValue)
{
    const TopoDS_Shape anUpright = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (0., 0., -20.), gp::DZ()), 10., 40.).Shape();
    const TopoDS_Shape aLying = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (-20., 0., 0.), gp::DX()), 8., 40.).Shape();
    std::ostringstream aStream;
    BRepTools::Write (BRepAlgoAPI_Common (anUpright, aLying).Shape(), aStream);
    std::string aText = aStream.str();
    // A 2D B-spline record is one line: 7, rational, periodic, degree, pole and
    // knot counts, then each pole's u and v (and weight when rational).
    const std::size_t aCurves = aText.find ("\nCurves ");
    for (std::size_t aLine = aText.find ("\n7 ", aText.find ("Curve2ds")) + 1; aLine != 0 && aLine < aCurves; aLine = aText.find ("\n7 ", aLine) + 1) {
        std::vector<std::pair<std::size_t, std::size_t>> aWords; // start, length
        const std::size_t anEnd = aText.find ('\n', aLine);
        for (std::size_t aPos = aText.find_first_not_of (' ', aLine); aPos < anEnd; aPos = aText.find_first_not_of (' ', aPos)) {
            const std::size_t aWordEnd = std::min (aText.find_first_of (" \n", aPos), anEnd);
            aWords.emplace_back (aPos, aWordEnd - aPos);
            aPos = aWordEnd;
        }
        if (aWords.size() < 6 || std::stoi (aText.substr (aWords[4].first, aWords[4].second)) < 3) {
            continue;
        }
        const std::size_t aStride = aText.compare (aWords[1].first, aWords[1].second, "1") == 0 ? 3 : 2;
        const std::size_t aWord = 6 + aStride + static_cast<std::size_t> (theCoordinate); // the second pole
        return aText.replace (aWords[aWord].first, aWords[aWord].second, theValue);
    }
    ADD_FAILURE() << "no B-spline curve on a surface";
    return aText;
}

//! A meshed cylinder, as BRepTools::Write gives it, whose first edge polygon
//! has theNode for its second node; moved along x by theShift where given.
std::string MeshedCylinderWithPolygonNode (const std::string& theNode, double theShift = 0.)
{
    TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (10., 20.).Shape();
    BRepMesh_IncrementalMesh (aCylinder, 0.5);
    if (theShift != 0.) {
        gp_Trsf aShift;
        aShift.SetTranslation (gp_Vec (theShift, 0., 0.));
        aCylinder.Move (TopLoc_Location (aShift));
    }
    std::ostringstream aStream;
    BRepTools::Write (aCylinder, aStream);
    std::string aText = aStream.str();
    const std::size_t aPolygon = aText.find ('\n', aText.find ("PolygonOnTriangulations")) + 1;
    const std::size_t aSecond = aText.find (' ', aText.find (' ', aPolygon) + 1) + 1;
    return aText.replace (aSecond, aText.find (' ', aSecond) - aSecond, theNode);
}

//! A box of side 10, as BRepTools::Write gives it, with the first theOld replaced by theNew.
std::string BoxWith (const std::string& theOld, const std::string& theNew)
{
    std::ostringstream aStream;
    BRepTools::Write (BRepPrimAPI_MakeBox (10., 10., 10.).Shape(), aStream);
    std::string aText = aStream.str();
    const std::size_t aPos = aText.find (theOld);
    EXPECT_NE (aPos, std::string::npos) << theOld;
    return aPos == std::string::npos ? aText : aText.replace (aPos, theOld.size(), theNew);
}

//! "the edge at line N", N the line where the record of the edge holding the first theWhat of theText starts.
std::string EdgeHolding (const std::string& theText, const std::string& theWhat)
{
    const std::size_t aRecord = theText.rfind ("\nEd\n", theText.find (theWhat)) + 1;
    return "the edge at line " + std::to_string (1 + std::count (theText.begin(), theText.begin() + static_cast<std::ptrdiff_t> (aRecord), '\n'));
}

//! theShape as BRepTools::Write gives it, with the curves on faces of theDonor
//! (which has at least as many) in place of its own.
std::string WithCurvesOnFacesOf (const TopoDS_Shape& theShape, const TopoDS_Shape& theDonor)
{
    std::ostringstream aShape, aDonor;
    BRepTools::Write (theShape, aShape);
    BRepTools::Write (theDonor, aDonor);
    std::string aText = aShape.str();
    const std::string aDonorText = aDonor.str();
    const auto aSection = [] (const std::string& theText) {
        const std::size_t aBegin = theText.find ("Curve2ds ");
        return std::make_pair (aBegin, theText.find ("\nCurves ", aBegin) + 1);
    };
    const auto anOwn = aSection (aText), anOther = aSection (aDonorText);
    return aText.replace (anOwn.first, anOwn.second - anOwn.first, aDonorText.substr (anOther.first, anOther.second - anOther.first));
}

//! A meshed cylinder, as BRepTools::Write gives it, whose first face lost the
//! line naming its triangulation: OCCT's reader took the line after it (the
//! face's flags) in its place, and read on out of step.
std::string FaceWithoutItsTriangulationLine()
{
    std::string aText = MeshedCylinderWithPolygonNode ("2");
    const std::size_t aFace = aText.find ("\nFa\n");
    const std::size_t aLine = aText.find ('\n', aText.find ('\n', aFace + 1) + 1) + 1;
    EXPECT_EQ (aText.compare (aLine, 2, "2 "), 0) << "the face's triangulation line";
    return aText.erase (aLine, aText.find ('\n', aLine) + 1 - aLine);
}

}

TEST_F (ReaderTest, BRepBadFilesFailWithAClearErrorInsteadOfHangingOrCrashing)
{
    ASSERT_NO_THROW (ModelData_BRepReader::Read (Write ("edge.brep", THE_EDGE_BREP)));
    ASSERT_NO_THROW (ModelData_BRepReader::Read (Write ("cylinder.brep", MeshedCylinderWithPolygonNode ("2"))));
    ASSERT_NO_THROW (ModelData_BRepReader::Read (Write ("crossed.brep", CrossedCylindersWithPCurvePole (0, "3"))));
    ASSERT_NO_THROW (ModelData_BRepReader::Read (Write ("corners.brep", EdgeWith ("\nTriangulations 0",
                                                                                  "\nTriangulations 1\n3 1 0\n0\n0 0 0 1 0 0 0 1 0\n1 2 3"))));
    ASSERT_NO_THROW (ModelData_BRepReader::Read (Write ("oriented.brep", EdgeWith ("+3 0 -2 0", "i3 0 e2 0"))));
    // Each version OCCT writes, its shapes section followed as OCCT's reader follows it: meshed, closed, placed.
    {
        TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (1., 2.).Shape();
        BRepMesh_IncrementalMesh (aCylinder, 0.5);
        gp_Trsf aMove;
        aMove.SetTranslation (gp_Vec (5., 0., 0.));
        BRep_Builder aBuilder;
        TopoDS_Compound aCompound;
        aBuilder.MakeCompound (aCompound);
        aBuilder.Add (aCompound, aCylinder);
        aBuilder.Add (aCompound, aCylinder.Moved (TopLoc_Location (aMove)));
        for (const TopTools_FormatVersion aVersion : { TopTools_FormatVersion_VERSION_1, TopTools_FormatVersion_VERSION_2,
                                                       TopTools_FormatVersion_VERSION_3 }) {
            std::ostringstream aStream;
            BRepTools::Write (aCompound, aStream, true, aVersion == TopTools_FormatVersion_VERSION_3, aVersion, Message_ProgressRange());
            ASSERT_NO_THROW (ModelData_BRepReader::Read (Write ("version.brep", aStream.str()))) << "version " << aVersion;
        }
    }
    // Just within its surface's range, a pole so far out still leaves the curve
    // on the face far from its edge, which is told as such: not as a range.
    for (const auto& aPole : { std::make_pair (0, "6289"), std::make_pair (0, "-6283"), std::make_pair (1, "52559"), std::make_pair (1, "-52559") }) {
        try {
            ModelData_BRepReader::Read (Write ("within.brep", CrossedCylindersWithPCurvePole (aPole.first, aPole.second)));
        } catch (const Base_Exception& theError) {
            EXPECT_NE (std::string (theError.What()).find ("from its own curve"), std::string::npos)
                << aPole.first << " " << aPole.second << ": " << theError.What();
        }
    }
    const std::size_t aSize = THE_EDGE_BREP.size();
    const char* const THE_TRUNCATED = "the file is truncated or malformed";
    const char* const THE_LARGER    = "is larger than the rest of the file can hold";
    const char* const THE_INFINITE  = "is not finite";
    const struct Case
    {
        const char* Name;
        std::string Text;
        std::string Expected;
    } aCases[] = {
        // A stream that has failed made OCCT's reader loop for ever.
        { "cut in the curves",       THE_EDGE_BREP.substr (0, aSize / 4),       THE_TRUNCATED },
        { "cut in the poles",        THE_EDGE_BREP.substr (0, THE_EDGE_BREP.find ("1 1 1")), "the count 2 at line 7 " + std::string (THE_LARGER) },
        { "cut in the first vertex", THE_EDGE_BREP.substr (0, aSize / 2),       THE_TRUNCATED },
        { "cut in the edge",         THE_EDGE_BREP.substr (0, aSize * 7 / 8),   THE_TRUNCATED },
        { "cut before the root",     THE_EDGE_BREP.substr (0, aSize - 6),       THE_TRUNCATED },
        { "overlong count",          EdgeWith ("Curves 1", "Curves 99999999999999999999"), "the integer \"99999999999999999999\" at line 6 is out of range" },
        // Counts OCCT would allocate for before reading a single entry.
        { "huge pole count",         EdgeWith ("1 2 2", "1 2000000000 2"),       "the count 2000000000 at line 7 " + std::string (THE_LARGER) },
        { "huge knot count",         EdgeWith ("1 2 2", "1 2 2000000000"),       "the count 2000000000 at line 7 " + std::string (THE_LARGER) },
        { "huge triangulation",      EdgeWith ("\nTriangulations 0", "\nTriangulations 1\n2000000 10 0 0"), "the count 2000000 at line 13 " + std::string (THE_LARGER) },
        { "huge shape count",        EdgeWith ("TShapes 3", "TShapes 2000000000"), THE_LARGER },
        // Non-finite numbers crash OCCT's curve constructors.
        { "-inf pole",               EdgeWith ("1 1 1 \n", "-inf 1 1 \n"),       "the number \"-inf\" at line 7 " + std::string (THE_INFINITE) },
        { "nan vertex",              EdgeWith ("0 0 0\n", "nan 0 0\n"),          "the number \"nan\" at line 17 " + std::string (THE_INFINITE) },
        { "overflowing tolerance",   EdgeWith ("1e-07", "1e999"),                "the number \"1e999\" at line 16 is larger in magnitude than 2e+100" },
        { "infinite knot",           EdgeWith (" 0 2 1 2", " 0 2 INFINITY 2"),   THE_INFINITE },
        // Bases of an unknown type: OCCT's reader dereferenced the basis it could not read.
        { "trimmed curve",           GeometryOnly ("", "8 1 0 0 1\n1000000000 0 0 0 1 0 0", ""), "the curve type 0 at line 5 is not one a B-rep file holds" },
        { "offset curve",            GeometryOnly ("", "9 1 0 0 1\n77 0 0 0 1 0 0", ""),          "the curve type 77 at line 6 " },
        { "trimmed 2D curve",        GeometryOnly ("8 0 1\n77 0 0 1 0", "", ""),                   "the 2D curve type 77 at line 5 " },
        { "offset 2D curve",         GeometryOnly ("9 1\n77 0 0 1 0", "", ""),                     "the 2D curve type 77 at line 5 " },
        { "extrusion",               GeometryOnly ("", "", "6 0 0 1\n77 0 0 0 1 0 0"),            "the curve type 77 at line 9 " },
        { "revolution",              GeometryOnly ("", "", "7 0 0 0 0 0 1\n77 0 0 0 1 0 0"),      "the curve type 77 at line 9 " },
        { "rectangular trimmed",     GeometryOnly ("", "", "10 0 1 0 1\n77 0 0 0 0 0 1"),         "the surface type 77 at line 9 " },
        { "offset surface",          GeometryOnly ("", "", "11 1\n77 0 0 0 0 0 1"),               "the surface type 77 at line 9 " },
        { "unknown surface",         GeometryOnly ("", "", "-1 0 0 0 0 0 1 1 0 0 0 1 0"),          "the surface type -1 at line 8 " },
        // Records OCCT cannot make: it read on from where the exception left its stream, or with a null basis.
        { "zero direction",          GeometryOnly ("", "", "2 0 0 0 0 0 1 1 0 0 0 0 0 10\n1 0 0 0 0 0 1 1 0 0 0 1 0", 2),
                                     "the surface at line 8 cannot be made from its numbers" },
        { "negative radius basis",   GeometryOnly ("", "8 0 1\n2 0 0 0 0 0 1 1 0 0 0 1 0 -5", ""), "the curve at line 6 cannot be made" },
        { "corner past the nodes",   EdgeWith ("\nTriangulations 0", "\nTriangulations 1\n3 1 0\n0\n0 0 0 1 0 0 0 1 0\n1 2 4"),
                                     "the triangle corner 4 at line 16 is not one of the 3 nodes" },
        { "unknown section",         EdgeWith ("Polygon3D 0", "Polygon4D 0"),  "the section \"Polygon4D\" at line 9 is not one a B-rep file holds" },
        { "negative count",          EdgeWith ("Curves 1", "Curves -1"),       "the count -1 at line 6 is negative" },
        { "location ahead",          EdgeWith ("Locations 0", "Locations 1\n2 1 1 0"), "the location 1 at line 5 is not one defined before location 1" },
        { "polygon node past the nodes", MeshedCylinderWithPolygonNode ("99999"), "an edge's polygon refers to node 99999 of a triangulation of" },
        { "located polygon node past the nodes", MeshedCylinderWithPolygonNode ("99999", 5.), "an edge's polygon refers to node 99999 of a triangulation of" },
        { "edge without its curve on a face", CylinderWithoutACurveOnItsSide(), "an edge of a face has no curve on the face's surface" },
        // A curve on a surface out of scale, but below the bound: meshing its face ran for minutes
        // (along the cylinder's period) or drew nothing of it (along its axis).
        { "curve on a surface at u 1e20", CrossedCylindersWithPCurvePole (0, "1e20"), "an edge's curve on face 1 reaches u = 1e+20, far outside the -6283.19 to 6289.47 its surface allows" },
        { "curve on a surface at v -1e30", CrossedCylindersWithPCurvePole (1, "-1e30"), "reaches v = -1e+30, far outside the -52560 to 52560 its surface allows" },
        // Just beyond the range, above and below, in u and in v (see the sound ones just within, above).
        { "curve on a surface at u 6290", CrossedCylindersWithPCurvePole (0, "6290"), "reaches u = 6290, far outside the -6283.19 to 6289.47 its surface allows" },
        { "curve on a surface at u -6284", CrossedCylindersWithPCurvePole (0, "-6284"), "reaches u = -6284, far outside the -6283.19 to 6289.47" },
        { "curve on a surface at v 52561", CrossedCylindersWithPCurvePole (1, "52561"), "reaches v = 52561, far outside the -52560 to 52560" },
        { "curve on a surface at v -52561", CrossedCylindersWithPCurvePole (1, "-52561"), "reaches v = -52561, far outside the -52560 to 52560" },
        // OCCT raises a product of locations to a power recursively, one factor at a time.
        { "power of a product",      EdgeWith ("Locations 0", "Locations 4\n1\n1 0 0 0 0 1 0 0 0 0 1 0\n1\n1 0 0 0 0 1 0 1 0 0 1 0\n2 1 1 2 1 0\n2 3 -999999 0"),
                                     "the power -999999 at line 10 applies to location 3, a product of locations" },
        { "word for a number",       EdgeWith ("7 0 0", "7 zero 0"),           "\"zero\" at line 7 is not an integer" },
        { "triangle corner 0",       EdgeWith ("\nTriangulations 0", "\nTriangulations 1\n3 1 0\n0\n0 0 0 1 0 0 0 1 0\n1 0 3"),
                                     "the triangle corner 0 at line 16 is not one of the 3 nodes" },
        // Sub-shapes of a location OCCT's reader has not read, or of an orientation it does not know, it took as unplaced or as they came.
        { "sub-shape location past the count", EdgeWith ("+3 0 -2 0", "+3 0 -2 1"), "the location 1 at line 35 is not one of the file's 0 locations" },
        { "negative sub-shape location", EdgeWith ("+3 0 -2 0", "+3 -1 -2 0"), "the location -1 at line 35 is not one of the file's 0 locations" },
        { "sub-shape location 2147483647", EdgeWith ("+3 0 -2 0", "+3 2147483647 -2 0"), "the location 2147483647 at line 35 is not one of" },
        { "sub-shape location past the locations", Replaced (EdgeWith ("Locations 0\n", "Locations 1\n" + THE_T), "+3 0 -2 0", "+3 2 -2 0"),
                                     "the location 2 at line 39 is not one of the file's 1 locations" },
        { "root location past the count", EdgeWith ("+1 0 \n", "+1 1 \n"),   "the location 1 at line 37 is not one of the file's 0 locations" },
        { "curve location past the count", EdgeWith ("1  1 0 0 1", "1  1 1 0 1"), "the location 1 at line 31 is not one of the file's 0 locations" },
        { "orientation letter",      EdgeWith ("+3 0 -2 0", "x3 0 -2 0"),      "the orientation \"x\" at line 35 is not one of +, -, i and e" },
        // Shapes OCCT's reader cannot build: it told its own classes ("NCollection_IndexedMap::FindKey", "TopoDS_Builder::Add").
        { "shape index past the shapes", EdgeWith ("+3 0 -2 0 *", "+9 0 -2 0 *"), "the shape \"+9\" at line 35 is not one defined before it" },
        { "shape referring to itself", EdgeWith ("0101101\n*\nEd", "0101101\n+2 0 *\nEd"), "the shape \"+2\" at line 28 is not one defined before it" },
        { "wire holding vertices",   EdgeWith ("Ed\n 1e-07 1 1 0\n1  1 0 0 1\n0\n", "Wi\n"), "the wire at line 29 holds a vertex, which it cannot hold" },
        { "vertex holding a vertex", EdgeWith ("0101101\n*\nEd", "0101101\n+3 0 *\nEd"), "the vertex at line 22 holds a vertex, which it cannot hold" },
        { "unknown shape type",      EdgeWith ("Ed\n", "Xx\n"),                "the shape type \"Xx\" at line 29 is not one a B-rep file holds" },
        { "short flags",             EdgeWith ("1101000", "1"),                "the flags \"1\" at line 34 are not the 7 0s and 1s a shape has there" },
        { "unknown edge representation", EdgeWith ("1  1 0 0 1", "9  1 0 0 1"), "the edge representation type 9 at line 31 is not one a B-rep file holds" },
        { "unknown point representation", EdgeWith ("1 1 1\n0 0", "1 1 1\n0 5 0 0"), "the point representation type 5 at line 25 is not one a B-rep file holds" },
        { "face without its triangulation line", FaceWithoutItsTriangulationLine(), "stands where a face's triangulation or an empty line belongs" },
        { "face triangulation past the count", Replaced (MeshedCylinderWithPolygonNode ("2"), "\n2  1\n", "\n2  99\n"),
                                     "the triangulation 99 at line" },
        { "unknown continuity",      Replaced (MeshedCylinderWithPolygonNode ("2"), "CN", "CX"), "the continuity \"CX\" at line" },
        // A NUL byte ended the message where it was quoted.
        { "NUL in a shape reference", EdgeWith ("+3 0 -2 0", std::string ("+3\0 0 -2 0", 10)), "the shape \"+3\\x00\" at line 35 is not one defined before it" },
        { "NUL in a count",          EdgeWith ("Curves 1", std::string ("Curves 1\0" "2", 10)), "\"1\\x002\" at line 6 is not an integer" },
        { "empty file",              "",                                       "the file is empty" },
        { "cut in a section name",   THE_EDGE_BREP.substr (0, THE_EDGE_BREP.find ("Polygon3D") + 5), "truncated or malformed: it ends at line 9" },
        // Finite but huge coordinates: meshing a pole at 1e308 ran for minutes; messages write numbers short.
        { "pole at 1e308",           EdgeWith ("1 1 1 \n", "1e308 1 1 \n"),  "the number 1e+308 at line 7 is larger in magnitude than 2e+100" },
        { "pole at -3e150",          EdgeWith ("1 1 1 \n", "1 -30e149 1 \n"), "the number -3e+150 at line 7 " },
        { "400-digit pole",          EdgeWith ("1 1 1 \n", std::string (400, '9') + " 1 1 \n"),
                                     "the number \"9999999999999999...\" (400 characters) at line 7 is larger in magnitude than 2e+100" },
    };
    // Edges that OCCT's algorithms cannot follow, named by the line of their record.
    const std::string aBackwardsOnAFace = BoxWith ("\n2  1 1 0 0 10\n", "\n2  1 1 0 10 0\n");
    const std::string anOtherEdgesCurve = BoxWith ("\n2  1 1 0 0 10\n", "\n2  3 1 0 0 10\n");
    const Case anEdgeCases[] = {
        // OCCT's curve adaptors throw on a range that runs backwards: the render example ended on it.
        { "edge range backwards",    EdgeWith ("1  1 0 0 1", "1  1 0 1 0"), "the edge at line 29 has a curve whose range runs backwards, from 1 to 0" },
        { "curve on a face backwards", aBackwardsOnAFace,
                                     EdgeHolding (aBackwardsOnAFace, "2  1 1 0 10 0") + " has a curve on a face whose range runs backwards, from 10 to 0" },
        // Meshing a face whose curves on it do not follow its edges ran for minutes.
        { "curve on a face of another edge", anOtherEdgesCurve,
                                     EdgeHolding (anOtherEdgesCurve, "2  3 1 0 0 10") + " has a curve on a face that lies 9.28571 from its own curve (tolerance 1e-07)" },
        { "curves on faces of another shape", WithCurvesOnFacesOf (BRepPrimAPI_MakeCylinder (10., 20.).Shape(), BRepPrimAPI_MakeBox (10., 10., 10.).Shape()),
                                     "has a curve on a face that lies " },
    };
    std::vector<Case> anAllCases (std::begin (aCases), std::end (aCases));
    anAllCases.insert (anAllCases.end(), std::begin (anEdgeCases), std::end (anEdgeCases));
    for (const Case& aCase : anAllCases) {
        const std::string aPath = Write ("bad.brep", aCase.Text);
        try {
            ModelData_BRepReader::Read (aPath);
            ADD_FAILURE() << aCase.Name << ": no exception";
        } catch (const Base_Exception& theError) {
            const std::string aMessage = theError.What();
            EXPECT_NE (aMessage.find ("ModelData_BRepReader: cannot read \"" + aPath + "\": "), std::string::npos) << aCase.Name << ": " << aMessage;
            EXPECT_NE (aMessage.find (aCase.Expected), std::string::npos) << aCase.Name << ": " << aMessage;
            EXPECT_LT (aMessage.size(), aPath.size() + 160) << aCase.Name << ": " << aMessage;
            for (const char* anInternal : { "NCollection_", "TopoDS_", "Standard_", "gp_" }) {
                EXPECT_EQ (aMessage.find (anInternal), std::string::npos) << aCase.Name << ": " << aMessage;
            }
        }
    }
}

namespace {

//! Whitespace-separated words of theText.
std::size_t WordsIn (const std::string& theText)
{
    std::istringstream aStream (theText);
    std::size_t aCount = 0;
    for (std::string aWord; aStream >> aWord;) {
        ++aCount;
    }
    return aCount;
}

}

namespace {

//! theLocations (records one a line after the first two) as the edge file's
//! locations section, its shape placed at location theRoot; with theNbPadding
//! line curves more, so that a file is large enough to be checked on several threads.
std::string EdgeAt (const std::vector<std::string>& theLocations, int theRoot, int theNbPadding)
{
    std::string aSection = "Locations " + std::to_string (theLocations.size()) + "\n";
    for (const std::string& aRecord : theLocations) {
        aSection += aRecord + (aRecord.back() == '\n' ? "" : "\n");
    }
    std::string aText = EdgeWith ("Locations 0\n", aSection);
    std::string aPadding;
    for (int i = 0; i < theNbPadding; ++i) {
        aPadding += "1 0 0 0 1 0 0\n";
    }
    aText.replace (aText.find ("Curves 1\n"), 9, "Curves " + std::to_string (1 + theNbPadding) + "\n");
    aText.insert (aText.find ("Polygon3D"), aPadding);
    aText.replace (aText.rfind ("+1 0 "), 5, "+1 " + std::to_string (theRoot) + " ");
    return aText;
}

//! Location records from the third on: each the one before times itself, from the product of the first two.
std::vector<std::string> Doubling (int theNbLocations)
{
    std::vector<std::string> aLocations = { THE_T, THE_U, "2 1 1 2 1 0" };
    for (int i = 4; i <= theNbLocations; ++i) {
        aLocations.push_back ("2 " + std::to_string (i - 1) + " 1 " + std::to_string (i - 1) + " 1 0");
    }
    return aLocations;
}

//! The two locations, then a product of theNbFactors alternating between them.
std::vector<std::string> Alternating (int theNbFactors)
{
    std::string aProduct = "2";
    for (int i = 0; i < theNbFactors; ++i) {
        aProduct += i % 2 == 0 ? " 1 1" : " 2 1";
    }
    return { THE_T, THE_U, aProduct + " 0" };
}

//! The two locations, their product, then theNbLocations more, each the one before times that product.
std::vector<std::string> TimesABase (int theNbLocations)
{
    std::vector<std::string> aLocations = { THE_T, THE_U, "2 1 1 2 1 0" };
    for (int i = 4; i < 4 + theNbLocations; ++i) {
        aLocations.push_back ("2 " + std::to_string (i - 1) + " 1 3 1 0");
    }
    return aLocations;
}

}

namespace {

//! Boxes side by side, each a shape of its own, in one compound.
constexpr int THE_NB_BOXES = 40;
constexpr double THE_BOX_PITCH = 20.;
//! Edge records (in the file's order) given a fault: every THE_FAULT_STEP-th from THE_FIRST_FAULT.
constexpr int THE_FIRST_FAULT = 57;
constexpr int THE_FAULT_STEP = 41;

//! A compound of THE_NB_BOXES boxes, copies of one another placed apart, as
//! BRepTools::Write gives it, with a fault of its own in the line of some
//! edge records that starts with theLine: its last two numbers replaced by
//! what theFault (fault number) gives.
std::string BoxesWithFaults (const std::string& theLine, const std::function<std::string (int)>& theFault)
{
    BRep_Builder aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    for (int i = 0; i < THE_NB_BOXES; ++i) {
        gp_Trsf aMove;
        aMove.SetTranslation (gp_Vec (THE_BOX_PITCH * i, 0., 0.));
        aBuilder.Add (aCompound, BRepBuilderAPI_Copy (BRepPrimAPI_MakeBox (10., 10., 10.).Shape()).Shape().Moved (TopLoc_Location (aMove)));
    }
    std::ostringstream aStream;
    BRepTools::Write (aCompound, aStream);
    std::string aText = aStream.str();
    int aRecord = 0, aFault = 0;
    for (std::size_t aPos = aText.find ("\nEd\n"); aPos != std::string::npos; aPos = aText.find ("\nEd\n", aPos + 1)) {
        if (aRecord++ < THE_FIRST_FAULT || (aRecord - 1 - THE_FIRST_FAULT) % THE_FAULT_STEP != 0) {
            continue;
        }
        const std::size_t aLine = aText.find ("\n" + theLine, aPos + 4) + 1;
        const std::size_t anEnd = aText.find ('\n', aLine);
        // The last two numbers of the line: the curve's range.
        const std::size_t aLast = aText.rfind (' ', anEnd - 1), aFirst = aText.rfind (' ', aLast - 1);
        aText.replace (aFirst + 1, anEnd - aFirst - 1, theFault (aFault++));
    }
    EXPECT_GT (aFault, 2);
    return aText;
}

//! The shape OCCT's reader makes of theText.
TopoDS_Shape OCCTShapeOf (const std::string& theText)
{
    std::istringstream aStream (theText);
    TopoDS_Shape aShape;
    BRepTools::Read (aShape, aStream, BRep_Builder());
    return aShape;
}

}

// The checks of what OCCT's reader made go over the bodies, faces and edges
// side by side: the fault told is still the first one a walk of the shape
// meets, as OCCT itself finds it in the file's shape.
TEST_F (ReaderTest, BRepTheFirstOfFaultsInManyBodiesIsTheOneTold)
{
    // Curves whose ranges run backwards, each from a number of its own.
    {
        const std::string aText = BoxesWithFaults ("1  ", [] (int theFault) { return std::to_string (100 + theFault) + " 0"; });
        const TopoDS_Shape aShape = OCCTShapeOf (aText);
        ASSERT_FALSE (aShape.IsNull());
        TopTools_IndexedMapOfShape anEdges;
        TopExp::MapShapes (aShape, TopAbs_EDGE, anEdges);
        std::string anExpected;
        for (int i = 1; i <= anEdges.Extent() && anExpected.empty(); ++i) {
            double aFirst = 0., aLast = 0.;
            BRep_Tool::Range (TopoDS::Edge (anEdges (i)), aFirst, aLast);
            if (aFirst > aLast) {
                const std::string aStart = std::to_string (static_cast<int> (aFirst));
                anExpected = EdgeHolding (aText, " " + aStart + " 0\n") + " has a curve whose range runs backwards, from " + aStart + " to 0";
            }
        }
        ASSERT_FALSE (anExpected.empty());
        ExpectFailure<ModelData_BRepReader> (Write ("backwards.brep", aText), "ranges backwards", anExpected);
    }
    // Curves on faces reaching far beyond the model.
    {
        const std::string aText = BoxesWithFaults ("2  ", [] (int theFault) { return "0 " + std::to_string (theFault + 1) + "e9"; });
        const TopoDS_Shape aShape = OCCTShapeOf (aText);
        ASSERT_FALSE (aShape.IsNull());
        TopTools_IndexedMapOfShape aFaces;
        TopExp::MapShapes (aShape, TopAbs_FACE, aFaces);
        int aFirstFace = 0;
        for (int i = 1; i <= aFaces.Extent() && aFirstFace == 0; ++i) {
            for (TopExp_Explorer anEdges (aFaces (i), TopAbs_EDGE); anEdges.More() && aFirstFace == 0; anEdges.Next()) {
                double aFirst = 0., aLast = 0.;
                BRep_Tool::CurveOnSurface (TopoDS::Edge (anEdges.Current()), TopoDS::Face (aFaces (i)), aFirst, aLast);
                aFirstFace = aLast > 1e8 ? i : 0;
            }
        }
        ASSERT_GT (aFirstFace, 1);
        ExpectFailure<ModelData_BRepReader> (Write ("far.brep", aText), "curves on faces far out",
                                             "an edge's curve on face " + std::to_string (aFirstFace) + " reaches ");
    }
}

// OCCT's reader builds a location as a chain of transformations to powers,
// copying the chain for each factor of a product and recursing along it, and
// numbers only locations that differ from the identity and from each other.
// The check builds the locations ahead of it the same way: a file it reads is
// placed as the file says; what OCCT's reader would build by chance, or not in
// time and memory that grow with the text, is refused naming the line; in a
// small file and in a large one checked on several threads alike.
TEST_F (ReaderTest, BRepLocationsAreBuiltAsOCCTsReaderBuildsThem)
{
    const char* const THE_PRODUCT = "a product of locations, which only powers -1, 0 and 1 can apply to";
    const struct Case
    {
        const char*              Name;
        std::vector<std::string> Locations;
        int                      Root;       //!< the location of the file's shape
        std::string              Expected;   //!< refused with this text; read if empty
        gp_XYZ                   Corner = gp_XYZ(); //!< where the edge's corner at (1, 1, 1) is then
    } aCases[] = {
        { "transformation",                 { THE_T },                                 1, "", gp_XYZ (2, 1, 1) },
        { "unplaced",                       { THE_T },                                 0, "", gp_XYZ (1, 1, 1) },
        { "power 2 of a transformation",    { THE_T, "2 1 2 0" },                      2, "", gp_XYZ (3, 1, 1) },
        { "power -2 of a transformation",   { THE_T, "2 1 -2 0" },                     2, "", gp_XYZ (-1, 1, 1) },
        { "largest power",                  { THE_T, "2 1 2147483647 0", "2 2 -1 0" }, 3, "", gp_XYZ (-2147483646., 1, 1) },
        { "power past an integer",          { THE_T, "2 1 2147483647 0", "2 2 2 0" },  3,
                                            "the power 2 at line 10 raises location 2 (a power 2147483647 itself) beyond what an integer holds" },
        // Powers of one transformation where two chains meet add up.
        { "largest power met",              { THE_T, "2 1 2147483647 0", "2 2 1 1 -1 0" }, 3, "", gp_XYZ (2147483647., 1, 1) },
        { "power met past an integer",      { THE_T, "2 1 2147483647 0", "2 2 1 1 1 0" }, 3,
                                            "the factor at line 10 makes a power of a transformation beyond what an integer holds" },
        { "product",                        { THE_T, THE_U, "2 1 1 2 1 0" },           3, "", gp_XYZ (2, 2, 1) },
        { "product to -1",                  { THE_T, THE_U, "2 1 1 2 1 0", "2 3 -1 0" }, 4, "", gp_XYZ (0, 0, 1) },
        { "product to 0, then more",        { THE_T, THE_U, "2 1 1 2 1 0", "2 3 0 2 2 0" }, 4, "", gp_XYZ (1, 3, 1) },
        { "product to 2",                   { THE_T, THE_U, "2 1 1 2 1 0", "2 3 2 0" }, 4,
                                            "the power 2 at line 14 applies to location 3, " + std::string (THE_PRODUCT) },
        { "product to -2",                  { THE_T, THE_U, "2 1 1 2 1 0", "2 3 -2 0" }, 4,
                                            "the power -2 at line 14 applies to location 3, " + std::string (THE_PRODUCT) },
        // A transformation times itself is one transformation to the power 2, which any power applies to.
        { "power of a transformation squared", { THE_T, "2 1 1 1 1 0", "2 2 -999999 0" }, 3, "", gp_XYZ (-1999997., 1, 1) },
        { "product that comes to nothing",  { THE_T, "2 1 1 1 -1 0" },                 1,
                                            "the location at line 9 comes to no transformation, which a B-rep file does not list" },
        { "empty product",                  { THE_T, "2 0" },                          1, "the location at line 9 comes to no transformation" },
        { "product repeating a location",   { THE_T, "2 1 1 0" },                      1,
                                            "the location at line 9 repeats location 1, which a B-rep file lists once" },
        { "two equal products",             { THE_T, THE_U, "2 1 1 2 1 0", "2 1 1 2 1 0" }, 1, "the location at line 14 repeats location 3" },
        { "matrix of no volume",            { THE_FLAT },                              1, "the location at line 5 cannot be made from its numbers" },
        { "scaling by 2^300",               { THE_S, "2 1 300 0" },                    2, "", gp_XYZ (1, 1, 1) * std::pow (2., 300) },
        { "scaling by 2^400",               { THE_S, "2 1 400 0" },                    2, "the location at line 9 scales or moves shapes beyond 2e+100" },
        { "location type 0",                { THE_T, "0 1 0" },                        1, "the location type 0 at line 9 is not one a B-rep file holds" },
        { "location type 3",                { THE_T, "3 1 0" },                        1, "the location type 3 at line 9 is not one a B-rep file holds" },
        { "location ahead",                 { THE_T, "2 2 1 0" },                      1, "the location 2 at line 9 is not one defined before location 2" },
        // Chains OCCT's reader follows by recursion, and copies, one transformation at a time.
        { "chain of 1024",                  Doubling (12),                            12, "", gp_XYZ (513, 513, 1) },
        { "chain of 2048",                  Doubling (13),                            13,
                                            "the location at line 23 is a product of more than 1024 transformations" },
        { "19 locations each the one before times itself", Doubling (19),           19, "the location at line 23 is a product of more than" },
        { "product of 300 factors",         Alternating (300),                         3, "", gp_XYZ (151, 151, 1) },
        // Each factor copies the chain so far: the time and memory grow with the square of the factors.
        { "product of 50000 factors",       Alternating (50000),                       3, "the location at line 13 takes the locations past the" },
        { "each the one before times a base", TimesABase (5000),                       3, "bytes up to there may take to build" },
    };
    // A failed assertion ends one case, not the table.
    const auto aCheck = [this] (const Case& aCase, int aNbPadding) {
        const std::string aPath = Write ("located.brep", EdgeAt (aCase.Locations, aCase.Root, aNbPadding));
        if (aNbPadding > 0) {
            ASSERT_GT (std::filesystem::file_size (aPath), 65536u) << "a file the check follows on threads of its own";
        }
        try {
            const ModelData_Model aModel = ModelData_BRepReader::Read (aPath);
            ASSERT_TRUE (aCase.Expected.empty()) << "no exception";
            const ModelData_Part aPart = ModelData_Part::Cast (aModel.Root (0));
            ASSERT_FALSE (aPart.IsNull());
            Bnd_Box aBox;
            BRepBndLib::Add (aPart.BRepRepresentation().Get()[0].ToOCC(), aBox);
            const gp_XYZ aCorner = aBox.CornerMax().XYZ();
            EXPECT_LT ((aCorner - aCase.Corner).Modulus(), 1e-6 * std::max (1., aCase.Corner.Modulus()))
                << aCorner.X() << " " << aCorner.Y() << " " << aCorner.Z();
        } catch (const Base_Exception& theError) {
            EXPECT_FALSE (aCase.Expected.empty()) << theError.What();
            EXPECT_NE (std::string (theError.What()).find (aCase.Expected), std::string::npos) << theError.What();
        }
    };
    for (const Case& aCase : aCases) {
        for (const int aNbPadding : { 0, 6000 }) {
            SCOPED_TRACE (std::string (aCase.Name) + (aNbPadding > 0 ? ", large file" : ""));
            aCheck (aCase, aNbPadding);
        }
    }
}

// A number beyond the bound OCCT takes for infinite (2e+100) is refused in
// every form it may be written in, those the check takes without converting
// them among them; one just within reads. A refused number is written short.
TEST_F (ReaderTest, BRepNumbersBeyondTheBoundAreRefusedInEveryForm)
{
    const std::string aZeros (100, '0');
    const struct Case
    {
        std::string Number;
        std::string Refused;   //!< as the message writes it; empty when the number is within
    } aCases[] = {
        { "5e100", "5e+100" },            { "1.9e100", "" },
        { "3e+100", "3e+100" },           { "2e+100", "" },
        { "3E100", "3e+100" },            { "2E100", "" },
        { "-3e100", "-3e+100" },          { "-2e100", "" },
        { "+3e100", "3e+100" },           { "+2e100", "" },
        { "3" + aZeros, "3e+100" },       { "1" + std::string (100, '9'), "" },
        { "3" + aZeros + ".5", "3e+100" }, { "1" + aZeros + ".5", "" },
        { "0.3e101", "3e+100" },          { "0.2e101", "" },
        { ".3e101", "3e+100" },           { ".2e101", "" },
        { "0000000000000000000003e100", "3e+100" }, { "0000000000000000000002e100", "" },
        { "3e0000000000000100", "3e+100" }, { "1e0000000000000100", "" },
        { "0x1p400", "2.58225e+120" },    { "0x1p300", "" },
        // An exponent that overflows an int, to 50 and to -50.
        { "3e4294967346", "\"3e4294967346\"" }, { "3e-4294967346", "" },
        // The largest the check takes without converting, and just past it.
        { "999999999999999e80", "" },     { "9999999999999999e85", "1e+101" },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Number.size() > 40 ? aCase.Number.substr (0, 40) + "..." : aCase.Number);
        const std::string aPath = Write ("number.brep", EdgeWith ("1 1 1 \n", aCase.Number + " 1 1 \n"));
        try {
            ModelData_BRepReader::Read (aPath);
            EXPECT_TRUE (aCase.Refused.empty()) << "no exception";
        } catch (const Base_Exception& theError) {
            const std::string aRefusal = "the number " + aCase.Refused + " at line 7 is larger in magnitude than 2e+100";
            EXPECT_FALSE (aCase.Refused.empty()) << theError.What();
            EXPECT_NE (std::string (theError.What()).find (aRefusal), std::string::npos) << theError.What();
        }
    }
}

// Every count the first pass checks, with the numbers one of its entries needs:
// one past what the rest of the file can hold is refused, naming the count and
// its line; at what the rest can hold, the file goes on to OCCT's reader, which
// fails on it in its own words. A count checked with too small a factor lets
// the first through; one checked with too large a factor refuses the second.
TEST_F (ReaderTest, BRepEachCountIsCheckedAgainstWhatOneOfItsEntriesNeeds)
{
    const char* const THE_LARGER = "is larger than the rest of the file can hold";
    const std::string aV3 = Replaced (THE_EDGE_BREP, "Topology V1", "Topology V3");
    const struct Case
    {
        const char* Name;
        std::string Old;       //!< replaced in the edge file (theV3: in its version 3 header twin)
        std::string New;       //!< '#' the count, '|' where the numbers it counts start
        double      PerEntry;  //!< numbers one counted entry needs
        double      Fixed;     //!< numbers the record needs besides
        bool        IsV3;
        bool        NamesCount; //!< a Bezier's pole count is its degree + 1: the message names that
    } aCases[] = {
        { "locations",                 "Locations 0",                "Locations #|",                 1, 0, false, true },
        { "2d curves",                 "Curve2ds 0",                 "Curve2ds #|",                  1, 0, false, true },
        { "curves",                    "Curves 1",                   "Curves #|",                    1, 0, false, true },
        { "3d polygons",               "Polygon3D 0",                "Polygon3D #|",                 1, 0, false, true },
        { "polygons on triangulations", "PolygonOnTriangulations 0", "PolygonOnTriangulations #|",   1, 0, false, true },
        { "surfaces",                  "Surfaces 0",                 "Surfaces #|",                  1, 0, false, true },
        { "triangulations",            "\nTriangulations 0",         "\nTriangulations #|",          1, 0, false, true },
        { "shapes",                    "TShapes 3",                  "TShapes #|",                   1, 0, false, true },
        { "3d polygon nodes",          "Polygon3D 0",                "Polygon3D 1\n#| 0",            3, 0, false, true },
        { "polygon on triangulation nodes", "PolygonOnTriangulations 0", "PolygonOnTriangulations 1\n#|", 1, 0, false, true },
        { "triangulation nodes",       "\nTriangulations 0",         "\nTriangulations 1\n# 0 0 0|", 3, 0, false, true },
        { "nodes with UV",             "\nTriangulations 0",         "\nTriangulations 1\n# 0 1 0|", 5, 0, false, true },
        { "nodes with normals",        "\nTriangulations 0",         "\nTriangulations 1\n# 0 0 1 0|", 6, 0, true, true },
        { "nodes with UV and normals", "\nTriangulations 0",         "\nTriangulations 1\n# 0 1 1 0|", 8, 0, true, true },
        { "triangles",                 "\nTriangulations 0",         "\nTriangulations 1\n0 # 0 0|", 3, 0, false, true },
        { "B-spline curve poles",      "7 0 0  1 2 2",               "7 0 0  1 # 2|",                3, 4, false, true },
        { "rational curve poles",      "7 0 0  1 2 2",               "7 1 0  1 # 2|",                4, 4, false, true },
        { "B-spline curve knots",      "7 0 0  1 2 2",               "7 0 0  1 2 #|",                2, 6, false, true },
        { "2d B-spline poles",         "Curve2ds 0",                 "Curve2ds 1\n7 0 0 1 # 2|",     2, 4, false, true },
        { "2d rational poles",         "Curve2ds 0",                 "Curve2ds 1\n7 1 0 1 # 2|",     3, 4, false, true },
        { "Bezier curve poles",        "Curves 1",                   "Curves 1\n6 0 #|",             3, 3, false, false },
        { "Bezier surface U poles",    "Surfaces 0",                 "Surfaces 1\n8 0 0 # 1|",       6, 6, false, false },
        { "Bezier surface V poles",    "Surfaces 0",                 "Surfaces 1\n8 0 0 1 #|",       6, 6, false, false },
        { "rational Bezier surface",   "Surfaces 0",                 "Surfaces 1\n8 0 1 # 1|",       8, 8, false, false },
        { "B-spline surface U poles",  "Surfaces 0",                 "Surfaces 1\n9 0 0 0 0 1 1 # 2 2 2|", 6, 8,  false, true },
        { "B-spline surface V poles",  "Surfaces 0",                 "Surfaces 1\n9 0 0 0 0 1 1 2 # 2 2|", 6, 8,  false, true },
        { "B-spline surface U knots",  "Surfaces 0",                 "Surfaces 1\n9 0 0 0 0 1 1 2 2 # 2|", 2, 16, false, true },
        { "B-spline surface V knots",  "Surfaces 0",                 "Surfaces 1\n9 0 0 0 0 1 1 2 2 2 #|", 2, 16, false, true },
        { "U-rational surface poles",  "Surfaces 0",                 "Surfaces 1\n9 1 0 0 0 1 1 # 2 2 2|", 8, 8,  false, true },
        { "V-rational surface poles",  "Surfaces 0",                 "Surfaces 1\n9 0 1 0 0 1 1 2 # 2 2|", 8, 8,  false, true },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        const std::string aTemplate = Replaced (aCase.IsV3 ? aV3 : THE_EDGE_BREP, aCase.Old, aCase.New);
        const std::size_t aMark = aTemplate.find ('|');
        const std::size_t aCount = aTemplate.find ('#');
        ASSERT_TRUE (aMark != std::string::npos && aCount < aMark);
        const double aRest = static_cast<double> (WordsIn (aTemplate.substr (aMark + 1)));
        const long long aTooMany = static_cast<long long> (std::floor ((aRest - aCase.Fixed) / aCase.PerEntry)) + 1;
        ASSERT_GT (aTooMany, 2) << "the rest holds more than the fixed numbers";
        const std::string aLine = std::to_string (1 + std::count (aTemplate.begin(), aTemplate.begin() + static_cast<std::ptrdiff_t> (aCount), '\n'));
        for (const long long aValue : { aTooMany, aTooMany - 1 }) {
            const std::string aText = Replaced (Replaced (aTemplate, "|", ""), "#", std::to_string (aValue));
            const std::string aPath = Write ("count.brep", aText);
            try {
                ModelData_BRepReader::Read (aPath);
                ADD_FAILURE() << aValue << ": no exception";
            } catch (const Base_Exception& theError) {
                const std::string aMessage = theError.What();
                EXPECT_NE (aMessage.find ("ModelData_BRepReader: cannot read \"" + aPath + "\": "), std::string::npos) << aMessage;
                const std::string aRefusal = (aCase.NamesCount ? "the count " + std::to_string (aValue) : std::string())
                                           + " at line " + aLine + " " + THE_LARGER;
                if (aValue == aTooMany) {
                    EXPECT_NE (aMessage.find (aRefusal), std::string::npos) << aValue << ": " << aMessage;
                } else {
                    EXPECT_EQ (aMessage.find (THE_LARGER), std::string::npos) << aValue << ": " << aMessage;
                }
            }
        }
    }
}

TEST_F (ReaderTest, BRepFaultsFarIntoALargeFileAreFoundWhileTheStartIsRead)
{
    // OCCT's reader reads the start of the file while the rest is checked:
    // a fault far in must still fail the file with the check's message.
    const int aNbSound = 5000;
    std::string aPlanes;
    for (int i = 0; i < aNbSound; ++i) {
        aPlanes += "1 " + std::to_string (i) + " 0 0 0 0 1 1 0 0 0 1 0\n";
    }
    const std::string aLine = " at line " + std::to_string (8 + aNbSound);
    const struct Case
    {
        const char* Name;
        std::string LastPlane;
        std::string Expected;
    } aCases[] = {
        { "zero normal",    "1 0 0 0 0 0 0 1 0 0 0 1 0", "the surface" + aLine + " cannot be made from its numbers" },
        { "not finite",     "1 0 0 0 0 0 1 1 0 0 0 1 inf", "the number \"inf\"" + aLine + " is not finite" },
        { "unknown type",   "77 0 0 0 0 0 1 1 0 0 0 1 0", "the surface type 77" + aLine + " is not one a B-rep file holds" },
        // Sound geometry: OCCT's reader reads it all and finds no shape in it.
        { "sound",          "1 0 0 0 0 0 1 1 0 0 0 1 0", "no B-rep shape in the file" },
    };
    for (const Case& aCase : aCases) {
        const std::string aPath = Write ("late.brep", GeometryOnly ("", "", aPlanes + aCase.LastPlane, aNbSound + 1));
        try {
            ModelData_BRepReader::Read (aPath);
            ADD_FAILURE() << aCase.Name << ": no exception";
        } catch (const Base_Exception& theError) {
            EXPECT_NE (std::string (theError.What()).find (aCase.Expected), std::string::npos) << aCase.Name << ": " << theError.What();
        }
    }
}

// The check makes the geometry records of a large file on several threads, a
// stretch of text at a time, while it follows the text further and OCCT's
// reader reads what it has passed: a record that cannot be made in the middle
// of a long section is refused as the first fault of the file, before faults
// further on, and a sound file reads whole, also when several threads read it
// at once.
TEST_F (ReaderTest, BRepRecordsInTheMiddleOfALargeSectionAreMadeInTheTextsOrder)
{
    const int aNbRecords = 6000;
    const int aMiddle = aNbRecords / 2, anEarlier = aNbRecords / 5, aLater = aNbRecords * 4 / 5;
    //! Records of one kind with the given records (from 1) in place of the sound one.
    auto aSection = [aNbRecords] (const std::string& theSound, const std::vector<std::pair<int, std::string>>& theOthers) {
        std::string aRecords;
        for (int i = 1; i <= aNbRecords; ++i) {
            const auto anOther = std::find_if (theOthers.begin(), theOthers.end(), [i] (const auto& theRecord) { return theRecord.first == i; });
            aRecords += (anOther == theOthers.end() ? theSound : anOther->second) + "\n";
        }
        return aRecords;
    };
    const std::string aPlane = "1 0 0 0 0 0 1 1 0 0 0 1 0";
    const std::string aZeroNormal = "1 0 0 0 0 0 0 1 0 0 0 1 0";
    const std::string aCircle = "2 0 0 0 0 0 1 1 0 0 0 1 0 5";
    const std::string aCircle2d = "2 0 0 1 0 0 1 5";
    // Each record of these is one line, after the line of its section's name.
    const int aSurfacesLine = 7, aCurvesLine = 4, aCurve2dsLine = 3;
    auto aLine = [] (int theFirst, int theRecord) { return " at line " + std::to_string (theFirst + theRecord) + " "; };
    const struct Case
    {
        const char* Name;
        std::string Text;
        std::string Expected;
    } aCases[] = {
        { "surface in the middle",
          GeometryOnly ("", "", aSection (aPlane, { { aMiddle, aZeroNormal } }), aNbRecords),
          "the surface" + aLine (aSurfacesLine, aMiddle) + "cannot be made from its numbers" },
        { "two surfaces",
          GeometryOnly ("", "", aSection (aPlane, { { anEarlier, aZeroNormal }, { aMiddle, aZeroNormal } }), aNbRecords),
          "the surface" + aLine (aSurfacesLine, anEarlier) + "cannot be made" },
        // Faults in records next to each other, made in one batch: the first in the text is named.
        { "two surfaces in one stretch",
          GeometryOnly ("", "", aSection (aPlane, { { aMiddle, aZeroNormal }, { aMiddle + 1, aZeroNormal } }), aNbRecords),
          "the surface" + aLine (aSurfacesLine, aMiddle) + "cannot be made" },
        { "a surface before a number that is not finite in one stretch",
          GeometryOnly ("", "", aSection (aPlane, { { aMiddle, aZeroNormal }, { aMiddle + 1, "1 0 0 0 0 0 1 1 0 0 0 1 nan" } }), aNbRecords),
          "the surface" + aLine (aSurfacesLine, aMiddle) + "cannot be made" },
        { "a number that is not finite before a surface in one stretch",
          GeometryOnly ("", "", aSection (aPlane, { { aMiddle, "1 0 0 0 0 0 1 1 0 0 0 1 nan" }, { aMiddle + 1, aZeroNormal } }), aNbRecords),
          "the number \"nan\"" + aLine (aSurfacesLine, aMiddle) + "is not finite" },
        { "before a record that cannot be followed",
          GeometryOnly ("", "", aSection (aPlane, { { aMiddle, aZeroNormal }, { aLater, "77 0 0 0 0 0 1 1 0 0 0 1 0" } }), aNbRecords),
          "the surface" + aLine (aSurfacesLine, aMiddle) + "cannot be made" },
        { "after a record that cannot be followed",
          GeometryOnly ("", "", aSection (aPlane, { { anEarlier, "77 0 0 0 0 0 1 1 0 0 0 1 0" }, { aMiddle, aZeroNormal } }), aNbRecords),
          "the surface type 77" + aLine (aSurfacesLine, anEarlier) + "is not one a B-rep file holds" },
        { "before a number that is not finite",
          GeometryOnly ("", "", aSection (aPlane, { { aMiddle, aZeroNormal }, { aLater, "1 0 0 0 0 0 1 1 0 0 0 1 nan" } }), aNbRecords),
          "the surface" + aLine (aSurfacesLine, aMiddle) + "cannot be made" },
        { "curve with a negative radius",
          GeometryOnly ("", aSection (aCircle, { { aMiddle, "2 0 0 0 0 0 1 1 0 0 0 1 0 -5" } }), ""),
          "the curve" + aLine (aCurvesLine, aMiddle) + "cannot be made" },
        { "basis of a trimmed 2D curve",
          GeometryOnly (aSection (aCircle2d, { { aMiddle, "8 0 1 2 0 0 1 0 0 1 -5" } }), "", ""),
          "the 2D curve" + aLine (aCurve2dsLine, aMiddle) + "cannot be made" },
        // OCCT's reader reads it all and finds no shape in it.
        { "sound", GeometryOnly (aSection (aCircle2d, {}), aSection (aCircle, {}), aSection (aPlane, {}), aNbRecords),
          "no B-rep shape in the file" },
    };
    for (const Case& aCase : aCases) {
        std::string aText = aCase.Text;
        // GeometryOnly counts one record in a curve section that has any.
        for (const std::string aSectionName : { "Curve2ds", "Curves" }) {
            const std::size_t aCount = aText.find ("\n" + aSectionName + " 1\n");
            if (aCount != std::string::npos) {
                aText.replace (aCount + aSectionName.size() + 2, 1, std::to_string (aNbRecords));
            }
        }
        const std::string aPath = Write ("large.brep", aText);
        try {
            ModelData_BRepReader::Read (aPath);
            ADD_FAILURE() << aCase.Name << ": no exception";
        } catch (const Base_Exception& theError) {
            EXPECT_NE (std::string (theError.What()).find (aCase.Expected), std::string::npos) << aCase.Name << ": " << theError.What();
        }
    }

    // Solids with B-spline fillets, each with geometry of its own, in one shell.
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (2., 2., 2.).Shape();
    BRepFilletAPI_MakeFillet aFillet (aBox);
    for (TopExp_Explorer anEdges (aBox, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        aFillet.Add (0.3, TopoDS::Edge (anEdges.Current()));
    }
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    for (int i = 0; i < 40; ++i) {
        gp_Trsf aMove;
        aMove.SetTranslation (gp_Vec (3. * i, 0.5 * i, 0.));
        for (TopExp_Explorer aFaces (BRepBuilderAPI_Transform (aFillet.Shape(), aMove, true).Shape(), TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            aBuilder.Add (aShell, aFaces.Current());
        }
    }
    // Each decimal gets more digits than a double holds, and stays the same
    // double: OCCT's converter takes its slow way, with state of its own, for them.
    std::ostringstream aWritten;
    BRepTools::Write (aShell, aWritten);
    const std::string aShortText = aWritten.str();
    std::string aLongText;
    aLongText.reserve (2 * aShortText.size());
    for (std::size_t aPos = 0; aPos < aShortText.size();) {
        const std::size_t anEnd = std::min (aShortText.find_first_of (" \n", aPos), aShortText.size());
        const std::string_view aToken (aShortText.data() + aPos, anEnd - aPos);
        aLongText.append (aToken);
        if (aToken.find ('.') != std::string_view::npos && aToken.find_first_of ("eE") == std::string_view::npos) {
            aLongText.append ("00000000000000001");
        }
        aLongText.append (aShortText, anEnd, anEnd < aShortText.size() ? 1 : 0);
        aPos = anEnd + 1;
    }
    const std::string aPath = Write ("fillets.brep", aLongText);
    ASSERT_GT (std::filesystem::file_size (aPath), 500000u) << "a file the check makes on several threads";
    // Read at once on several threads, as the threads of an application may.
    // OCCT converts the numbers of a text with state of its own: reads that did
    // not take turns in OCCT's reader, or records made with OCCT's record
    // readers beside it, came out wrong now and then, or hung.
    constexpr int THE_NB_READERS = 4;
    constexpr int THE_NB_READS = 3;
    std::vector<ModelData_Model> aModels (THE_NB_READERS * THE_NB_READS);
    std::vector<std::string> aFailures (aModels.size());
    std::vector<std::thread> aReaders;
    for (int aReader = 0; aReader < THE_NB_READERS; ++aReader) {
        aReaders.emplace_back ([&, aReader] {
            for (int aRead = 0; aRead < THE_NB_READS; ++aRead) {
                const std::size_t anIndex = static_cast<std::size_t> (aReader * THE_NB_READS + aRead);
                try {
                    aModels[anIndex] = ModelData_BRepReader::Read (Base_UTF16String (aPath));
                } catch (const Base_Exception& theError) {
                    aFailures[anIndex] = theError.What();
                }
            }
        });
    }
    for (std::thread& aThread : aReaders) {
        aThread.join();
    }
    for (const std::string& aFailure : aFailures) {
        ASSERT_EQ (aFailure, std::string());
    }
    Bnd_Box aWrittenBox;
    BRepBndLib::Add (aShell, aWrittenBox);
    for (const ModelData_Model& aModel : aModels) {
        const ModelData_Part aPart = ModelData_Part::Cast (aModel.Root (0));
        ASSERT_FALSE (aPart.IsNull());
        const TopoDS_Shape aRead = aPart.BRepRepresentation().Get()[0].ToOCC();
        for (const TopAbs_ShapeEnum aType : { TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX }) {
            TopTools_IndexedMapOfShape aWritten, aReadBack;
            TopExp::MapShapes (aShell, aType, aWritten);
            TopExp::MapShapes (aRead, aType, aReadBack);
            EXPECT_EQ (aWritten.Extent(), aReadBack.Extent()) << aType;
        }
        Bnd_Box aReadBox;
        BRepBndLib::Add (aRead, aReadBox);
        EXPECT_NEAR (0., aWrittenBox.CornerMin().Distance (aReadBox.CornerMin()), 1e-9);
        EXPECT_NEAR (0., aWrittenBox.CornerMax().Distance (aReadBox.CornerMax()), 1e-9);
    }
}

namespace {

//! 0 when reading thePath with theSpare bytes of address space left fails
//! saying that memory ran out, else a code that says what happened.
int ReadWithoutRoom (const std::string& thePath, rlim_t theSpare)
{
    if (!movri_test::LimitAddressSpace (theSpare)) {
        return 4;
    }
    try {
        ModelData_BRepReader::Read (thePath);
        return 2;
    } catch (const Base_Exception& theError) {
        const std::string aMessage = theError.What();
        return aMessage.find ("\"" + thePath + "\": memory ran out while reading it") != std::string::npos ? 0 : 3;
    } catch (...) {
        return 5;
    }
}

}

// A file whose triangulation OCCT's reader cannot allocate fails naming the
// file and saying that memory ran out, not with OCCT's allocator's words
// ("Standard_MMgrRaw::Allocate(): malloc failed") nor with an exception of
// another kind. The allocation is made to fail in a child process whose
// address space is limited.
TEST_F (ReaderTest, BRepFileThatMemoryCannotHoldSaysSo)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' allocators reserve more address space than this test leaves";
#endif
    // Two million nodes: 12 MB of text, 48 MB of points.
    constexpr int THE_NB_NODES = 2000000;
    constexpr rlim_t THE_SPARE_BYTES = 40u << 20;
    std::string aNodes;
    aNodes.reserve (6u * THE_NB_NODES + 64u);
    for (int i = 0; i < THE_NB_NODES; ++i) {
        aNodes += "0 0 0\n";
    }
    const std::string aPath = Write ("nodes.brep", EdgeWith ("\nTriangulations 0", "\nTriangulations 1\n" + std::to_string (THE_NB_NODES)
                                                                                     + " 0 0 0\n" + aNodes));
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // Exit codes: 2 read, 3 another message, 4 no limit set, 5 another exception.
    EXPECT_EXIT (std::_Exit (ReadWithoutRoom (aPath, THE_SPARE_BYTES)), ::testing::ExitedWithCode (0), "");
}

TEST_F (ReaderTest, PathsThatAreNotUTF8KeepTheirBytes)
{
    // Latin-1 names, as an older system writes them.
    const std::string aBRep = Write ("caf\xE9.brep", THE_EDGE_BREP);
    const std::string anSTL = Write ("gr\xFC\xDF.stl", THE_ASCII_SQUARE);
    EXPECT_EQ (1u, ModelData_BRepReader::Read (aBRep).NumberOfRoots());
    EXPECT_FALSE (onlyTriangleSet (ModelData_STLReader::Read (anSTL)).IsNull());
    const std::string aMissing = (myDir / "\xE9t\xE9.brep").string();
    try {
        ModelData_BRepReader::Read (aMissing);
        ADD_FAILURE() << "no exception";
    } catch (const Base_Exception& theError) {
        EXPECT_NE (std::string (theError.What()).find ("\"" + aMissing + "\": no such file"), std::string::npos) << theError.What();
    }
}

TEST_F (ReaderTest, STLAsciiAfterAByteOrderMarkIsReadAsAscii)
{
    const ModelData_IndexedTriangleSet aSet = onlyTriangleSet (ModelData_STLReader::Read (Write ("bom.stl", "\xEF\xBB\xBF" + std::string (THE_ASCII_SQUARE))));
    ASSERT_FALSE (aSet.IsNull());
    EXPECT_EQ (2u, aSet.NumberOfFaces());
    EXPECT_EQ (4u, aSet.NumberOfVertices());
}

TEST_F (ReaderTest, STLBinaryAndAsciiGiveTheSameMergedTriangleSet)
{
    const std::string aBinary = Write ("square.stl", binarySTL (THE_SQUARE));
    // A binary file whose header starts with "solid" is still read as binary.
    const std::string aTricky = Write ("tricky.stl", binarySTL (THE_SQUARE, "solid but binary"));
    const std::string anAscii = Write ("ascii.stl", THE_ASCII_SQUARE);
    // Keywords in any case; a stray control byte in the name line.
    std::string anUpper = THE_ASCII_SQUARE, aMixed = THE_ASCII_SQUARE;
    std::transform (anUpper.begin(), anUpper.end(), anUpper.begin(), [] (unsigned char theChar) { return std::toupper (theChar); });
    for (const char* aWord : { "solid", "facet", "normal", "outer", "loop", "vertex", "endloop", "endfacet", "endsolid" }) {
        std::size_t aPos = aMixed.find (aWord);
        aMixed[aPos] = static_cast<char> (std::toupper (aMixed[aPos]));
    }
    aMixed.insert (aMixed.find ('\n'), "\x07\x00", 2);
    const std::string anUpperPath = Write ("upper.stl", anUpper), aMixedPath = Write ("mixed.stl", aMixed);
    for (const std::string& aPath : { aBinary, aTricky, anAscii, anUpperPath, aMixedPath }) {
        const ModelData_Model aModel = ModelData_STLReader::Read (Base_UTF16String (aPath));
        const ModelData_IndexedTriangleSet aSet = onlyTriangleSet (aModel);
        ASSERT_FALSE (aSet.IsNull()) << aPath;
        EXPECT_EQ (2u, aSet.NumberOfFaces()) << aPath;
        EXPECT_EQ (4u, aSet.NumberOfVertices()) << aPath << ": shared vertices are merged";
        EXPECT_EQ (ModelData_Point (1., 1., 0.), aSet.Coordinate (1, 1)) << aPath;
        EXPECT_EQ (aSet.CoordinateIndex (0, 0), aSet.CoordinateIndex (1, 0)) << aPath;
        EXPECT_GT (aSet.FaceNormal (0).Z(), 0.) << aPath << ": winding kept";
    }
    EXPECT_EQ ("square", ModelData_STLReader::Read (Base_UTF16String (aBinary)).Root (0).Name().ToUTF8());
}

TEST_F (ReaderTest, STLPolygonsDegenerateTrianglesAndEmptyFiles)
{
    const std::string aQuad = Write ("quad.stl",
        "solid q\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 1 1 0\nvertex 0 1 0\nendloop\nendfacet\nendsolid q\n");
    EXPECT_EQ (2u, onlyTriangleSet (ModelData_STLReader::Read (Base_UTF16String (aQuad))).NumberOfFaces())
        << "a quadrilateral facet becomes a fan of two triangles";

    std::vector<float> aCoords = THE_SQUARE;
    aCoords.insert (aCoords.end(), { 5, 5, 5,  5, 5, 5,  6, 6, 6 });
    // Zero-area triangles: corners on one line, one of them tiny.
    aCoords.insert (aCoords.end(), { 0, 0, 0,  1, 2, 3,  2, 4, 6,   -1, 7, 0,  1, 7, 0,  3, 7, 0,   0, 0, 0,  1e-30f, 0, 0,  2e-30f, 0, 0 });
    const std::string aDegenerate = Write ("degenerate.stl", binarySTL (aCoords));
    EXPECT_EQ (2u, onlyTriangleSet (ModelData_STLReader::Read (Base_UTF16String (aDegenerate))).NumberOfFaces());

    const ModelData_Model anEmpty = ModelData_STLReader::Read (Base_UTF16String (Write ("none.stl", binarySTL ({}))));
    ASSERT_EQ (1u, anEmpty.NumberOfRoots());
    EXPECT_TRUE (ModelData_Part::Cast (anEmpty.Root (0)).Representation (ModelData_RM_Any).IsNull());
}

// A binary header whose count disagrees with the file's size, and ASCII facets
// of other than three vertices, are read as far as they go with one level-3
// warning that names the file and the numbers.
TEST_F (ReaderTest, STLCountsAndFacetsThatDisagreeAreReadWithAWarning)
{
    std::vector<float> aThree = THE_SQUARE;
    aThree.insert (aThree.end(), { 0, 0, 1,  1, 0, 1,  1, 1, 1 });
    auto aCounted = [&aThree] (std::uint32_t theCount, const char* theHeader = "binary") {
        std::string aData = binarySTL (aThree, theHeader);
        std::memcpy (&aData[80], &theCount, sizeof (theCount));
        return aData;
    };
    const std::string aFacet = "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\nendfacet\n";
    const std::string aShort = "facet normal 0 0 1\nouter loop\nvertex 5 0 0\nvertex 6 0 0\nendloop\nendfacet\n";
    const struct Case
    {
        const char*              Name;
        std::string              Bytes;
        std::size_t              Faces;
        std::vector<std::string> Words;   // in the one warning; none for no warning
    } aCases[] = {
        { "count 1, 3 follow",   aCounted (1),  3, { "announces 1 triangle,", "holds 3 triangles;" } },
        { "count one short",     aCounted (2),  3, { "announces 2 triangles,", "holds 3 triangles;" } },
        { "solid header, count 0", aCounted (0, "solid but binary"), 3, { "announces 0 triangles,", "holds 3 triangles;" } },
        { "cut in the last",     aCounted (3).substr (0, 84 + 2 * 50 + 10), 2,
                                 { "announces 3 triangles,", "holds 2 triangles and 10 bytes more;" } },
        { "count right",         aCounted (3),  3, {} },
        { "four vertices",       "solid q\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 1 1 0\nvertex 0 1 0\n"
                                 "endloop\nendfacet\nendsolid q\n", 2, { "1 facet has other than three vertices (the first ends at line 8)" } },
        { "two vertices",        "solid s\n" + aFacet + aShort + aShort + aFacet + "endsolid s\n", 2,
                                 { "2 facets have other than three vertices (the first ends at line 13)" } },
        { "no endloop",          "solid s\n" + aFacet + aFacet.substr (0, aFacet.find ("endloop")) + "endfacet\n"
                                 "facet normal 0 0 1\nouter loop\nvertex 5 0 0\nvertex 6 0 0\nvertex 5 1 0\n" + aFacet + "endsolid s\n", 4,
                                 { "2 facets lack \"endloop\" (the first ends at line 14); read as if the loop ended there" } },
    };
    for (const Case& aCase : aCases) {
        const std::string aPath = Write ("counted.stl", aCase.Bytes);
        const auto aSink = std::make_shared<movri_test::RecordingSink>();
        Base_Logger::GlobalInstance().SetSink (aSink);
        const ModelData_Model aModel = ModelData_STLReader::Read (Base_UTF16String (aPath));
        Base_Logger::GlobalInstance().SetSink (nullptr);
        const std::vector<movri_test::LogRecord> aRecords = aSink->Records();

        EXPECT_EQ (aCase.Faces, onlyTriangleSet (aModel).NumberOfFaces()) << aCase.Name;
        ASSERT_EQ (aCase.Words.empty() ? 0u : 1u, aRecords.size()) << aCase.Name;
        for (const movri_test::LogRecord& aRecord : aRecords) {
            EXPECT_EQ (3, aRecord.Level) << aCase.Name;
            EXPECT_NE (std::string::npos, aRecord.Text.find ("\"" + aPath + "\"")) << aCase.Name << ": " << aRecord.Text;
            for (const std::string& aWord : aCase.Words) {
                EXPECT_NE (std::string::npos, aRecord.Text.find (aWord)) << aCase.Name << ": " << aRecord.Text;
            }
        }
    }

    // A read that fails says only why, with no warning of the count before.
    std::string aFailing = aCounted (1);
    const float aNaN = std::numeric_limits<float>::quiet_NaN();
    std::memcpy (&aFailing[84 + 2 * 50 + 12], &aNaN, sizeof (aNaN));
    const auto aSink = std::make_shared<movri_test::RecordingSink>();
    Base_Logger::GlobalInstance().SetSink (aSink);
    EXPECT_THROW (ModelData_STLReader::Read (Base_UTF16String (Write ("failing.stl", aFailing))), Base_Exception);
    Base_Logger::GlobalInstance().SetSink (nullptr);
    EXPECT_TRUE (aSink->Records().empty()) << aSink->Records().front().Text;
}

// Some writers stop after the last facet: the facets are kept and one warning
// names the file; a complete file warns about nothing.
TEST_F (ReaderTest, STLWithoutEndsolidIsReadWithOneWarning)
{
    const std::string aFacet = "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\nendfacet\n";
    const std::string anOpen = Write ("open.stl", "solid o\n" + aFacet);
    const std::string aClosed = Write ("closed.stl", "solid c\n" + aFacet + "endsolid c\n");
    const auto aSink = std::make_shared<movri_test::RecordingSink>();
    Base_Logger::GlobalInstance().SetSink (aSink);
    const ModelData_Model anOpenModel = ModelData_STLReader::Read (Base_UTF16String (anOpen));
    const std::vector<movri_test::LogRecord> anOpenRecords = aSink->Records();
    ModelData_STLReader::Read (Base_UTF16String (aClosed));
    const std::vector<movri_test::LogRecord> aRecords = aSink->Records();
    Base_Logger::GlobalInstance().SetSink (nullptr);

    EXPECT_EQ (1u, onlyTriangleSet (anOpenModel).NumberOfFaces());
    ASSERT_EQ (1u, anOpenRecords.size());
    EXPECT_EQ (3, anOpenRecords[0].Level);
    EXPECT_NE (std::string::npos, anOpenRecords[0].Text.find ("\"" + anOpen + "\"")) << anOpenRecords[0].Text;
    EXPECT_NE (std::string::npos, anOpenRecords[0].Text.find ("endsolid")) << anOpenRecords[0].Text;
    EXPECT_EQ (1u, aRecords.size()) << "the complete file adds no warning";
}

TEST_F (ReaderTest, STLUnreadableFilesNameTheFile)
{
    std::vector<float> aNaN = THE_SQUARE;
    aNaN[4] = std::numeric_limits<float>::quiet_NaN();

    ExpectFailure<ModelData_STLReader> ((myDir / "missing.stl").string(), "missing file");
    ExpectFailure<ModelData_STLReader> (Write ("short.stl", "abc"), "too short");
    std::string aHeaderOnly = binarySTL (THE_SQUARE);
    aHeaderOnly.resize (84 + 49);
    ExpectFailure<ModelData_STLReader> (Write ("truncated.stl", aHeaderOnly), "not one whole triangle");
    ExpectFailure<ModelData_STLReader> (Write ("nan.stl", binarySTL (aNaN)), "not finite");
    ExpectFailure<ModelData_STLReader> (Write ("word.stl", "solid s\nfacet normal 0 0 1\nouter loop\nvertex 0 zero 0\n"), "bad number");
    ExpectFailure<ModelData_STLReader> (Write ("huge.stl", "solid s\nfacet normal 0 0 1\nouter loop\nvertex 0 1e308 0\nvertex 1 0 0\n"
                                                           "vertex 0 1 0\nendloop\nendfacet\nendsolid s\n"), "huge number");
    // A refused number is told in short form, however it is written.
    ExpectFailure<ModelData_STLReader> (Write ("long.stl", "solid s\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\n"
                                                           "vertex 0 12345678" + std::string (300, '0') + " 0\nendloop\nendfacet\nendsolid s\n"),
                                        "huge number written long", "the number 1.23457e+307 is larger in magnitude than 2e+100 at line 6");
    ExpectFailure<ModelData_STLReader> (Write ("cut.stl", "solid s\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\n"), "cut short");
    ExpectFailure<ModelData_STLReader> (myDir.string(), "a folder");
}

// Text is read as ASCII or refused, never drawn as binary triangles: each of
// these files is longer than a binary header.
TEST_F (ReaderTest, STLTextThatIsNotAnSTLFileIsRefusedAsSuch)
{
    auto aUTF16 = [] (const std::string& theText, bool theBigEndian, bool theMark) {
        std::string aData = theMark ? (theBigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
        for (const char aChar : theText) {
            aData += theBigEndian ? std::string (1, '\0') + aChar : std::string (1, aChar) + '\0';
        }
        return aData;
    };
    std::string aControl = THE_ASCII_SQUARE;
    aControl.replace (aControl.find ("1 0 0"), 1, "\x01");
    const struct Case
    {
        const char* Name;
        std::string Bytes;
        std::string Message;
    } aCases[] = {
        { "a line before solid", "exported by a tool\n" + std::string (THE_ASCII_SQUARE),
          "not an STL file: its text begins with \"exported\" where ASCII STL text begins with \"solid\"" },
        { "other text", std::string (100, 'x'), "not an STL file: its text begins with \"xxxxxxxxxxxxxxxx...\" (100 characters)" },
        { "white space", std::string (100, ' '), "not an STL file: it holds only white space" },
        { "UTF-16", aUTF16 (THE_ASCII_SQUARE, false, true), "not an STL file: its text is UTF-16" },
        { "UTF-16 big-endian", aUTF16 (THE_ASCII_SQUARE, true, true), "not an STL file: its text is UTF-16" },
        { "UTF-16 unmarked", aUTF16 (THE_ASCII_SQUARE, false, false), "not an STL file: its text is UTF-16" },
        { "a control byte early", aControl, "\"\\x01\" is not a number at line 5" },
        { "a control byte before the facets", "solid s\n\x02\n" + std::string (THE_ASCII_SQUARE).substr (13),
          "unexpected \"\\x02\" at line 2" },
        { "a control byte before solid", "\x03 exported\n" + std::string (THE_ASCII_SQUARE),
          "not an STL file: its text begins with \"\\x03\" where ASCII STL text begins with \"solid\"" },
        { "upper case, a bad number", "SOLID S\nFACET NORMAL 0 0 1\nOUTER LOOP\nVERTEX 0 0 0\nVERTEX 1 0 0\nVERTEX 0 1 X\n"
                                      "ENDLOOP\nENDFACET\nENDSOLID S\n", "\"X\" is not a number at line 6" },
        { "empty", "", "the file is empty" },
    };
    for (const Case& aCase : aCases) {
        ExpectFailure<ModelData_STLReader> (Write ("text.stl", aCase.Bytes), aCase.Name, aCase.Message);
    }
}

// A binary file is read in pieces side by side; the result is the one set a
// single pass gives, which the ASCII reader makes of the same triangles: the
// vertices numbered in the order of their first use (also the corners of
// triangles left out), the first use's coordinates (-0 or +0), the triangles
// in the file's order, flat ones left out and those against their normal
// reordered. The grid's rows come in a shuffled order, so that vertices are
// used first far from their neighbours.
TEST_F (ReaderTest, STLLargeBinaryFileGivesTheSetOfOnePassInOrder)
{
    constexpr int THE_SIDE = 182;
    std::vector<int> aRows (THE_SIDE);
    for (int j = 0; j < THE_SIDE; ++j) {
        aRows[j] = (j * 97) % THE_SIDE;  // 97 and the side share no factor
    }
    std::vector<float> aCoords, aNormals;
    auto aCorner = [&aCoords] (int i, int j, int theTriangle) {
        // x = 0 written as -0 in every third triangle.
        aCoords.push_back (i == 0 && theTriangle % 3 == 0 ? -0.f : static_cast<float> (i) * 0.1f);
        aCoords.push_back (static_cast<float> (j) * 0.3f);
        aCoords.push_back (static_cast<float> ((i * j) % 7) * 0.01f);
    };
    for (const int j : aRows) {
        for (int i = 0; i < THE_SIDE; ++i) {
            const int aFirst = static_cast<int> (aCoords.size() / 9);
            aCorner (i, j, aFirst);
            aCorner (i + 1, j, aFirst);
            aCorner (i + 1, j + 1, aFirst);
            aCorner (i, j, aFirst + 1);
            aCorner (i + 1, j + 1, aFirst + 1);
            // In every 25th pair the second triangle collapses onto an edge, and is left out.
            aCorner (aFirst % 50 == 0 ? i + 1 : i, j + 1, aFirst + 1);
            // Every 7th normal points down, against the corner order.
            const float aZ = aFirst % 7 == 0 ? -1.f : 1.f;
            aNormals.insert (aNormals.end(), { 0.f, 0.f, aZ, 0.f, 0.f, 1.f });
        }
    }
    const std::size_t aNbTriangles = aCoords.size() / 9;
    std::string aBinary (80, '\0');
    const std::uint32_t aCount = static_cast<std::uint32_t> (aNbTriangles);
    aBinary.append (reinterpret_cast<const char*> (&aCount), 4);
    std::ostringstream anAscii;
    anAscii.precision (17);
    anAscii << "solid grid\n";
    for (std::size_t t = 0; t < aNbTriangles; ++t) {
        aBinary.append (reinterpret_cast<const char*> (&aNormals[3 * t]), 12);
        aBinary.append (reinterpret_cast<const char*> (&aCoords[9 * t]), 36);
        aBinary.append (2, '\0');
        // 17 digits give each float's value exactly.
        anAscii << "facet normal " << double (aNormals[3 * t]) << " " << double (aNormals[3 * t + 1]) << " " << double (aNormals[3 * t + 2])
                << "\nouter loop\n";
        for (int k = 0; k < 3; ++k) {
            anAscii << "vertex " << double (aCoords[9 * t + 3 * k]) << " " << double (aCoords[9 * t + 3 * k + 1]) << " "
                    << double (aCoords[9 * t + 3 * k + 2]) << "\n";
        }
        anAscii << "endloop\nendfacet\n";
    }
    anAscii << "endsolid grid\n";

    const ModelData_IndexedTriangleSet aRead = onlyTriangleSet (ModelData_STLReader::Read (Write ("grid.stl", aBinary)));
    const ModelData_IndexedTriangleSet anExpected = onlyTriangleSet (ModelData_STLReader::Read (Write ("grid_ascii.stl", anAscii.str())));
    ASSERT_FALSE (aRead.IsNull());
    ASSERT_FALSE (anExpected.IsNull());
    EXPECT_EQ (aNbTriangles - (aNbTriangles + 49) / 50, anExpected.NumberOfFaces());
    ASSERT_EQ (anExpected.NumberOfVertices(), aRead.NumberOfVertices());
    ASSERT_EQ (anExpected.NumberOfFaces(), aRead.NumberOfFaces());
    std::size_t aNbDifferent = 0, aNbNegativeZeros = 0;
    for (std::size_t v = 0; v < aRead.NumberOfVertices(); ++v) {
        const ModelData_Point anExpectedPoint = anExpected.Coordinate (v), aPoint = aRead.Coordinate (v);
        aNbDifferent += anExpectedPoint == aPoint && std::signbit (anExpectedPoint.X()) == std::signbit (aPoint.X()) ? 0 : 1;
        aNbNegativeZeros += std::signbit (aPoint.X()) ? 1 : 0;
    }
    for (std::size_t f = 0; f < aRead.NumberOfFaces(); ++f) {
        for (int k = 0; k < 3; ++k) {
            aNbDifferent += anExpected.CoordinateIndex (f, k) == aRead.CoordinateIndex (f, k) ? 0 : 1;
        }
    }
    EXPECT_EQ (0u, aNbDifferent);
    EXPECT_GT (aNbNegativeZeros, 0u) << "some vertices are used first as -0";

    // A coordinate that is not finite, far into the file, is found there too.
    const float aNaN = std::numeric_limits<float>::quiet_NaN();
    std::memcpy (&aBinary[aBinary.size() - 2 - 4], &aNaN, sizeof (aNaN));
    ExpectFailure<ModelData_STLReader> (Write ("grid_nan.stl", aBinary), "NaN in the last triangle", "not a finite number");
}

// A number too large or too small for a double is out of range, not "not a number".
TEST_F (ReaderTest, STLNumbersOutOfRangeAreToldSo)
{
    const struct Case
    {
        const char* Number;
        std::string Expected;
    } aCases[] = {
        { "1e400",  "the number \"1e400\" is out of range at line 4" },
        { "-1e400", "the number \"-1e400\" is out of range at line 4" },
        { "1e-400", "the number \"1e-400\" is out of range at line 4" },
        { "1e4x",   "\"1e4x\" is not a number at line 4" },
    };
    for (const Case& aCase : aCases) {
        const std::string aPath = Write ("range.stl", std::string ("solid s\nfacet normal 0 0 1\nouter loop\nvertex 0 ") + aCase.Number
                                                          + " 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\nendfacet\nendsolid s\n");
        try {
            ModelData_STLReader::Read (aPath);
            ADD_FAILURE() << aCase.Number << ": no exception";
        } catch (const Base_Exception& theError) {
            EXPECT_NE (std::string (theError.What()).find (aCase.Expected), std::string::npos) << aCase.Number << ": " << theError.What();
        }
    }
}

TEST_F (ReaderTest, STLRealFileWhenInstalled)
{
    const char* aPath = "/usr/share/opencascade/data/stl/bearing.stl";
    if (!std::filesystem::exists (aPath)) {
        GTEST_SKIP() << "no STL sample files installed (occt-misc)";
    }
    const ModelData_IndexedTriangleSet aSet = onlyTriangleSet (ModelData_STLReader::Read (Base_UTF16String (aPath)));
    ASSERT_FALSE (aSet.IsNull());
    EXPECT_GT (aSet.NumberOfFaces(), 100u);
    EXPECT_LT (aSet.NumberOfVertices(), 3 * aSet.NumberOfFaces());
}
