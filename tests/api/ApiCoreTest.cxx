// Bad input to the core stand-in's public classes: indices out of range,
// values that are not finite, null handles and unreadable files.

#include "ApiTestTools.hxx"

#include <movri/core/Base_Helper.hxx>
#include <movri/core/Base_ProgressScope.hxx>
#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_Axis1Placement.hxx>
#include <movri/core/ModelData_BRepReader.hxx>
#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_PixMap.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_PolyLineSet.hxx>
#include <movri/core/ModelData_STLReader.hxx>
#include <movri/core/ModelData_ShapeList.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

using namespace movri;
using apitest::ExpectAllThrow;
using apitest::ExpectNoThrow;

namespace {
// NaN compares false with everything, so a range check such as "x <= 0" does not catch it; the
// tests need it as a case apart from infinity.
const double THE_NAN = std::numeric_limits<double>::quiet_NaN();
const double THE_INF = std::numeric_limits<double>::infinity();
}

// Most rows use the index just outside the valid range, either -1 or the element count, because
// that is where an off-by-one check fails. Each row holds a label, the call, and a text looked for
// in the error message.
TEST (ApiCore, IndicesOutOfRange)
{
    ModelData_Color aColor;
    const ModelData_Point aPoint;
    const ModelData_Direction aDirection (0., 0., 1.);
    const ModelData_ShapeList aShapes;
    const ModelData_BodyList aBodies;
    ModelData_IndexedTriangleSet aTriangles;
    // Three points make exactly one triangle, so face 0, corners 0 to 2 and vertices 0 to 2 are
    // valid, and face 1, corner 3 and vertex 3 are the first beyond the end. No normals are added:
    // the normal row asks for valid indices and must fail for lack of normals, not for its range.
    aTriangles.AddCoordinates ({ ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.) });
    // Left empty, so even polyline 0 is out of range.
    const ModelData_PolyLineSet aLines;
    // The row for vertex 3 names the base class in its call to reach the accessor that takes one
    // vertex index, rather than the one taking a face and a corner.
    ExpectAllThrow ({
        { "colour channel 4",          [&] { aColor.Value (4); },                      "out of range" },
        { "colour channel -1",         [&] { aColor.SetValue (-1, 0.f); },             "out of range" },
        { "point coordinate 3",        [&] { aPoint.Coord (3); },                      "out of range" },
        { "direction coordinate -1",   [&] { aDirection.Coord (-1); },                 "out of range" },
        { "shape list 0 of 0",         [&] { aShapes.Access (0); },                    "out of range" },
        { "body list 0 of 0",          [&] { aBodies.Access (0); },                    "out of range" },
        { "triangle face 1 of 1",      [&] { aTriangles.Coordinate (1, 0); },          "out of range" },
        { "triangle corner 3",         [&] { aTriangles.CoordinateIndex (0, 3); },     "out of range" },
        { "triangle corner -1",        [&] { aTriangles.Coordinate (0, -1); },         "out of range" },
        { "triangle vertex 3 of 3",    [&] { aTriangles.ModelData_PolyVertexSet::Coordinate (3); }, "out of range" },
        { "triangle normal without",   [&] { aTriangles.VertexNormal (0, 0); },        "normal" },
        { "polyline 0 of none",        [&] { aLines.NumberOfVertices (0); },           "out of range" },
        { "polyline vertex of none",   [&] { aLines.Coordinate (0, 0); },              "out of range" },
    });
}

// Covers values that would spread silently through later arithmetic. A zero vector has no
// direction, since normalising it divides by zero, and an infinite one gives infinity over
// infinity, which is NaN.
TEST (ApiCore, ValuesThatAreNotFinite)
{
    // The setter rows share this one object, so a partial write by any of them is still visible in
    // the check at the end.
    ModelData_Transformation aTrsf;
    ModelAlgo_BRepMesherParameters aMesher;
    ExpectAllThrow ({
        { "direction NaN",        [] { ModelData_Direction (THE_NAN, 0., 1.); },  "ModelData_Direction" },
        { "direction inf",        [] { ModelData_Direction (THE_INF, 0., 0.); },  "ModelData_Direction" },
        { "direction zero",       [] { ModelData_Direction (0., 0., 0.); },       "ModelData_Direction" },
        { "scale NaN",            [&] { aTrsf.SetScaleFactor (THE_NAN); },        "scale" },
        { "scale zero",           [&] { aTrsf.SetScaleFactor (0.); },             "scale" },
        { "chordal deflection NaN", [&] { aMesher.SetChordalDeflection (THE_NAN); }, "deflection" },
        { "angular deflection -1",  [&] { aMesher.SetAngularDeflection (-1.); },     "deflection" },
        { "translation NaN",      [&] { aTrsf.SetTranslationPart (ModelData_Vector (THE_NAN, 0., 0.)); }, "finite" },
        { "translation inf",      [] { ModelData_Transformation (ModelData_Vector (0., THE_INF, 0.)); },  "finite" },
        { "rotation angle NaN",   [] { ModelData_Transformation (ModelData_Axis1Placement(), THE_NAN); }, "finite" },
        { "rotation angle inf",   [] { ModelData_Transformation (ModelData_Axis1Placement(), THE_INF); }, "finite" },
    });
    // Only the setter rows can affect this; the constructor rows work on temporaries. A setter
    // therefore has to check its argument before storing anything.
    EXPECT_TRUE (aTrsf.IsIdentity()) << "a refused value leaves the transformation as it was";
}

// Checks progress ranges and shares, and unit values that no enumerator names, which can only be
// made here with casts.
TEST (ApiCore, ProgressAndUnits)
{
    Base_ProgressStatus aStatus;
    Base_ProgressScope aScope (aStatus);
    // The reversed range has two finite ends, so only a check of their order can refuse it. In the
    // share row the constructor itself throws, so no child scope comes into being and no
    // destructor runs for it.
    ExpectAllThrow ({
        { "range NaN",        [&] { aScope.SetRange (THE_NAN, 1.); },                         "SetRange" },
        { "range inf",        [&] { aScope.SetRange (0., THE_INF); },                         "SetRange" },
        { "range reversed",   [&] { aScope.SetRange (1., 0.); },                              "SetRange" },
        { "share NaN",        [&] { Base_ProgressScope aChild (aScope, std::numeric_limits<float>::quiet_NaN()); }, "share" },
        { "length unit 99",   [] { Base_Helper::UnitCoef (static_cast<Base_LengthUnit> (99)); },   "unit" },
        { "angle unit -1",    [] { Base_Helper::UnitCoef (static_cast<Base_AngleUnit> (-1)); },    "unit" },
        { "length symbol 99", [] { Base_Helper::UnitSymbol (static_cast<Base_LengthUnit> (99)); }, "unit" },
    });
}

TEST (ApiCore, PixMapSizesAndFormats)
{
    // Each row has one thing wrong: the size is a plain 2 x 2 in both, so the refusal must come
    // from the format or from the null data.
    ExpectAllThrow ({
        { "undefined format", [] { ModelData_PixMap (2, 2, static_cast<ModelData_PixelFormat> (99)); }, "format" },
        { "null data",        [] { ModelData_PixMap (nullptr, 2, 2, ModelData_PF_RGBA); },               "data" },
    });
    // Zero by zero is a valid image and not an error, so a size check must not refuse it.
    ExpectNoThrow ({
        { "empty image", [] { ModelData_PixMap (0, 0, ModelData_PF_RGBA); } },
    });
}

// An error while reading has to tell the user which file was meant, so the expected text is the
// file name, or the folder path when a folder is given.
TEST (ApiCore, UnreadableFilesNameTheFile)
{
    // mkdtemp writes the unique name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char aTemplate[] = "/tmp/movri-api-XXXXXX";
    // Stops the test at once on failure, since every path below is built from this folder.
    ASSERT_NE (::mkdtemp (aTemplate), nullptr);
    const std::string aFolder = aTemplate;
    // Never created; the STL row for an absent file uses the same path, which is why it too
    // expects a .brep name.
    const std::string aMissing = aFolder + "/missing.brep";
    const std::string aGarbage = aFolder + "/garbage.brep";
    const std::string aShortStl = aFolder + "/short.stl";
    {
        // The temporary stream closes at the end of this statement, and the STL stream at the end
        // of the block, so both files are fully written before a reader opens them.
        std::ofstream (aGarbage) << "this is not a shape";
        // A binary header that promises 1000 triangles and holds none.
        std::ofstream aStl (aShortStl, std::ios::binary);
        // A binary STL starts with 80 free bytes. Filling them with 'x' keeps the header from
        // starting with "solid", the word that opens a text STL.
        const std::string aHeader (80, 'x');
        aStl.write (aHeader.data(), 80);
        // Each triangle record takes 50 bytes, so this count calls for 80 + 4 + 50000 = 50084
        // bytes, while the file ends after 84.
        const std::uint32_t aCount = 1000;
        aStl.write (reinterpret_cast<const char*> (&aCount), 4);
    }
    // On Linux a folder can be opened for reading and fails only at the first read, so checking
    // the open alone is not enough. An empty path has no name to report, so those rows look for
    // the reader's class name instead.
    ExpectAllThrow ({
        { "B-rep missing",  [&] { ModelData_BRepReader::Read (Base_UTF16String (aMissing)); },  "missing.brep" },
        { "B-rep folder",   [&] { ModelData_BRepReader::Read (Base_UTF16String (aFolder)); },   aFolder.c_str() },
        { "B-rep garbage",  [&] { ModelData_BRepReader::Read (Base_UTF16String (aGarbage)); },  "garbage.brep" },
        { "B-rep empty",    [&] { ModelData_BRepReader::Read (Base_UTF16String ("")); },        "ModelData_BRepReader" },
        { "STL missing",    [&] { ModelData_STLReader::Read (Base_UTF16String (aMissing)); },   "missing.brep" },
        { "STL folder",     [&] { ModelData_STLReader::Read (Base_UTF16String (aFolder)); },    aFolder.c_str() },
        { "STL truncated",  [&] { ModelData_STLReader::Read (Base_UTF16String (aShortStl)); },  "short.stl" },
        { "STL empty path", [&] { ModelData_STLReader::Read (Base_UTF16String ("")); },         "ModelData_STLReader" },
    });
    std::remove (aGarbage.c_str());
    std::remove (aShortStl.c_str());
    // Removes the folder only if it is empty, so the files have to go first.
    std::remove (aFolder.c_str());
}

// A null pointer counts as an empty text and not as an error.
TEST (ApiCore, NullTextsAreEmpty)
{
    // The casts pick the constructor; a bare nullptr would fit both pointer types.
    EXPECT_TRUE (Base_UTF16String (static_cast<const char*> (nullptr)).IsEmpty());
    EXPECT_TRUE (Base_UTF16String (static_cast<const char16_t*> (nullptr)).IsEmpty());
    // The length claims five characters behind a null pointer, so the pointer has to be checked
    // before the length is used.
    EXPECT_TRUE (Base_UTF16String (static_cast<const char16_t*> (nullptr), 5).IsEmpty());
    // Invalid UTF-8 must not crash (replacement or dropped characters).
    EXPECT_NO_THROW (Base_UTF16String (std::string ("\xff\xfe\xc3", 3)).ToUTF8());
}
