/*
 * Checks the small value classes of the model data: colours, directions, planes, 2D curves, pixel
 * maps, textures and text properties. The tests are independent of one another and ask the same
 * questions of several classes: which input is refused with Base_Exception, what a null object
 * answers, and whether a copy shares its data with the source. Where numbers are compared, the
 * expected values follow from simple shapes such as the 3-4-5 triangle.
 */
#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Circle2d.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_Direction2d.hxx>
#include <movri/core/ModelData_FileTexture.hxx>
#include <movri/core/ModelData_Line2d.hxx>
#include <movri/core/ModelData_PixMap.hxx>
#include <movri/core/ModelData_PixMapTexture.hxx>
#include <movri/core/ModelData_Plane.hxx>
#include <movri/core/ModelData_TextProperties.hxx>
#include <movri/core/ModelData_TextureVisitor.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Transformation2d.hxx>
#include <movri/core/ModelData_TrimmedCurve2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace movri;

TEST (ModelData_ValueTest, ColorChannelsByIndex)
{
    ModelData_Color aColor;
    EXPECT_EQ (aColor, ModelData_Color (0.f, 0.f, 0.f, 1.f));
    // Sets red, green, blue and alpha in index order to 0, 0.25, 0.5 and 0.75, values a float
    // holds exactly, so the comparison below can be exact.
    for (int i = 0; i < 4; ++i) {
        aColor.SetValue (i, 0.25f * float (i));
    }
    EXPECT_EQ (aColor, ModelData_Color (0.f, 0.25f, 0.5f, 0.75f));
    EXPECT_EQ (aColor.Value (3), 0.75f);
    // Valid indexes are 0 to 3; one past either end must throw, for writing as for reading.
    EXPECT_THROW (aColor.SetValue (4, 1.f), Base_Exception);
    EXPECT_THROW (aColor.Value (-1), Base_Exception);
    // 0.f and -0.f compare equal but differ in their bits, so a hash taken from the raw bytes
    // would give two equal colours different hashes.
    EXPECT_EQ (ModelData_ColorHash() (ModelData_Color (0.f, 0.f, 0.f)), ModelData_ColorHash() (ModelData_Color (-0.f, 0.f, 0.f)));
}

TEST (ModelData_ValueTest, DirectionsAreUnitAndRefuseZero)
{
    // The vector has length 5, so the stored coordinates are 3/5 and 4/5.
    const ModelData_Direction aDir (0., 3., 4.);
    EXPECT_DOUBLE_EQ (aDir.Y(), 0.6);
    EXPECT_DOUBLE_EQ (aDir.Z(), 0.8);
    EXPECT_THROW (ModelData_Direction (0., 0., 0.), Base_Exception);
    EXPECT_THROW (ModelData_Direction2d (0., 0.), Base_Exception);
    // NaN fails every ordered comparison, so a check of the form "length < limit" alone would let
    // it through.
    EXPECT_THROW (ModelData_Direction (std::numeric_limits<double>::quiet_NaN(), 0., 1.), Base_Exception);
}

TEST (ModelData_ValueTest, DirectionsOfHugeAndTinyVectorsAreFoundWithoutOverflow)
{
    // Vectors whose squared coordinates overflow or underflow still have a
    // direction; those shorter than 1e-300 or with a coordinate that is not
    // finite have none.
    const double aMax = std::numeric_limits<double>::max();
    const double anInf = std::numeric_limits<double>::infinity();
    // Both coordinates of a unit vector at 45 degrees, used for the rows with two coordinates of
    // equal size.
    const double aHalf = std::sqrt (0.5);
    struct Case { double X, Y, Z; bool HasDirection; double UnitX, UnitY, UnitZ; };
    // In the first row 2e300 squared would be infinite, yet X must be 1 and Y 1 / 2e300 = 5e-301.
    // In the row with 3e-170 and 4e-170 the squares would vanish to zero, yet the result must be
    // 0.6 and 0.8. The unit columns of rows without a direction are not read.
    const Case aCases[] = {
        { 2e300,   1.,      0.,     true,  1.,    5e-301, 0.    },
        { 1e300,  -1e300,   0.,     true,  aHalf, -aHalf, 0.    },
        { aMax,    aMax,    0.,     true,  aHalf, aHalf,  0.    },
        { -3e200,  0.,      4e200,  true,  -0.6,  0.,     0.8   },
        { 1e-200,  1e-200,  0.,     true,  aHalf, aHalf,  0.    },
        { 3e-170,  4e-170,  0.,     true,  0.6,   0.8,    0.    },
        { 1e-301,  0.,      0.,     false, 0.,    0.,     0.    },
        { 4.9e-324, 0.,     0.,     false, 0.,    0.,     0.    },
        { anInf,   1.,      0.,     false, 0.,    0.,     0.    },
        { 1e300,  -anInf,   0.,     false, 0.,    0.,     0.    },
    };
    for (const Case& aCase : aCases) {
        // Adds the vector to the failure messages of this turn of the loop, since all rows share
        // the same assertions.
        SCOPED_TRACE (testing::Message() << "(" << aCase.X << ", " << aCase.Y << ", " << aCase.Z << ")");
        if (!aCase.HasDirection) {
            EXPECT_THROW (ModelData_Direction (aCase.X, aCase.Y, aCase.Z), Base_Exception);
            // The 2D class has no Z, so only rows with Z equal to zero describe the same vector
            // there.
            if (aCase.Z == 0.) {
                EXPECT_THROW (ModelData_Direction2d (aCase.X, aCase.Y), Base_Exception);
            }
            continue;
        }
        const ModelData_Direction aDir (aCase.X, aCase.Y, aCase.Z);
        EXPECT_DOUBLE_EQ (aDir.X(), aCase.UnitX);
        EXPECT_DOUBLE_EQ (aDir.Y(), aCase.UnitY);
        EXPECT_DOUBLE_EQ (aDir.Z(), aCase.UnitZ);
        if (aCase.Z == 0.) {
            const ModelData_Direction2d aDir2d (aCase.X, aCase.Y);
            EXPECT_DOUBLE_EQ (aDir2d.X(), aCase.UnitX);
            EXPECT_DOUBLE_EQ (aDir2d.Y(), aCase.UnitY);
        }
    }
}

TEST (ModelData_ValueTest, RefusalsWriteTheirNumbersInShortForm)
{
    // Returns the text of the refusal. A call that does not throw yields "no exception", so a
    // missing refusal shows up as a text mismatch; exceptions of other types pass through and fail
    // the test.
    const auto aMessageOf = [] (const std::function<void()>& theCall) {
        try {
            theCall();
        } catch (const Base_Exception& theError) {
            return std::string (theError.What());
        }
        return std::string ("no exception");
    };
    const double anInf = std::numeric_limits<double>::infinity();
    EXPECT_EQ (aMessageOf ([anInf] { ModelData_Direction2d (1e300, -anInf); }),
               "ModelData_Direction2d: the vector (1e+300, -inf) has no direction");
    EXPECT_EQ (aMessageOf ([anInf] { ModelData_Direction (1e300, 0., anInf); }),
               "ModelData_Direction: the vector (1e+300, 0, inf) has no direction");
    EXPECT_EQ (aMessageOf ([] { ModelData_Direction (1e-301, 0., 0.); }),
               "ModelData_Direction: the vector (1e-301, 0, 0) has no direction");
    gp_Trsf aFar;
    aFar.SetTranslation (gp_Vec (1e300, 0., 0.));
    // The variable needs its own name: the statement "ModelData_Transformation (aFar);" would
    // declare a new variable aFar instead of converting the captured one.
    EXPECT_EQ (aMessageOf ([&aFar] { ModelData_Transformation aTransformation (aFar); }),
               "ModelData_Transformation: a part of the transformation is larger than 2e+100");
}

TEST (ModelData_ValueTest, PlaneFromCoefficients)
{
    // The coefficients stand for 0x + 0y + 1z + 0 = 0, the XY plane. IsParallel also accepts the
    // opposite normal, so the test leaves the sign open.
    const ModelData_Plane aPlane (0., 0., 1., 0.);
    EXPECT_FALSE (aPlane.IsNull());
    EXPECT_TRUE (aPlane.Pln().Axis().Direction().IsParallel (gp_Dir (0., 0., 1.), 1e-12));
    // Held as the general surface type, the plane must still be recoverable through Cast.
    const ModelData_Surface aSurface = aPlane;
    EXPECT_FALSE (ModelData_Plane::Cast (aSurface).ToOCC().IsNull());
    // With a zero normal the equation describes no plane.
    EXPECT_THROW (ModelData_Plane (0., 0., 0., 1.), Base_Exception);
    EXPECT_THROW (ModelData_Plane().Pln(), Base_Exception);
}

TEST (ModelData_ValueTest, Curves2d)
{
    // The circle's X axis points to -Y, so parameter 0 lies at (1, 1 - 2) = (1, -1).
    const ModelData_Circle2d aCircle (ModelData_Axis2Placement2d (ModelData_Point2d (1., 1.), ModelData_Direction2d (0., -1.)), 2.);
    EXPECT_EQ (aCircle.Type(), ModelData_CT_Circle);
    const ModelData_Point2d aStart = aCircle.Value (0.);
    EXPECT_NEAR (aStart.X(), 1., 1e-12);
    EXPECT_NEAR (aStart.Y(), -1., 1e-12);
    // Turning the X axis (0, -1) by a quarter counterclockwise gives (1, 0), so (3, 1), two units
    // to the right of the centre, has parameter pi / 2.
    EXPECT_NEAR (aCircle.Parameter (ModelData_Point2d (3., 1.)), 3.14159265358979323846 / 2., 1e-12);

    const ModelData_TrimmedCurve2d anArc (aCircle, 0., 1.);
    double aMin = 0., aMax = 0.;
    anArc.Domain (aMin, aMax);
    EXPECT_DOUBLE_EQ (aMax - aMin, 1.);
    EXPECT_EQ (anArc.BasisCurve().Type(), ModelData_CT_Circle);

    const ModelData_Line2d aLine (ModelData_Point2d (0., 0.), ModelData_Direction2d (1., 0.));
    // The point lies 5 off the line; its parameter is that of its projection, (3, 0).
    EXPECT_DOUBLE_EQ (aLine.Parameter (ModelData_Point2d (3., 5.)), 3.);
    const ModelData_Curve2d aMoved = aLine.Transformed (ModelData_Transformation2d (ModelData_Vector2d (0., 2.)));
    EXPECT_DOUBLE_EQ (aMoved.Value (1.).Y(), 2.);
    EXPECT_THROW (ModelData_Curve2d().UMin(), Base_Exception);
    EXPECT_THROW (ModelData_TrimmedCurve2d (ModelData_Curve2d(), 0., 1.), Base_Exception);
    // Casting to the wrong kind of curve throws rather than giving a null circle.
    EXPECT_THROW (ModelData_Circle2d::Cast (aLine), Base_Exception);
}

TEST (ModelData_ValueTest, PixMapSizesAndSharing)
{
    ModelData_PixMap aNull;
    EXPECT_TRUE (aNull.IsNull());
    EXPECT_EQ (aNull.Data(), nullptr);
    EXPECT_EQ (aNull.RowSize(), 0u);

    const std::uint8_t aPixels[2 * 2 * 3] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
    ModelData_PixMap aMap (aPixels, 2, 2, ModelData_PF_RGB);
    EXPECT_EQ (aMap.Width(), 2u);
    // Two RGB pixels of 3 bytes make a row of 6, with no padding, and two rows make 12 bytes.
    // Index 7 is therefore the second byte of the second row, 8.
    EXPECT_EQ (aMap.RowSize(), 6u);
    EXPECT_EQ (aMap.DataSize(), 12u);
    EXPECT_EQ (aMap.Data()[7], 8);
    ModelData_PixMap aShared = aMap;
    // The copy refers to the same pixels, so writing through it changes aMap as well; there is no
    // copy on write.
    aShared.ChangeData()[0] = 99;
    EXPECT_EQ (aMap.Data()[0], 99);

    EXPECT_THROW (ModelData_PixMap (4, 4, ModelData_PF_Undefined), Base_Exception);
    // Width times 3 rows times 4 bytes exceeds the range of size_t. The size has to be checked
    // before it is used, as a wrapped product would allocate too little.
    EXPECT_THROW (ModelData_PixMap (std::numeric_limits<std::size_t>::max() / 2, 3, ModelData_PF_RGBA), Base_Exception);
    EXPECT_THROW (ModelData_PixMap (nullptr, 2, 2, ModelData_PF_Gray), Base_Exception);
    // A zero dimension is not an error: it gives a null map.
    EXPECT_TRUE (ModelData_PixMap (0, 5, ModelData_PF_RGBA).IsNull());
    EXPECT_EQ (ModelData_PixMap (3, 1, ModelData_PF_RGBA).DataSize(), 12u);
}

TEST (ModelData_ValueTest, TextureVisitorSeesTheKind)
{
    // Each overload stores what it was given in its own member, so the members tell which one
    // Accept chose.
    struct Visitor : ModelData_TextureVisitor {
        void operator() (const ModelData_PixMapTexture& theTexture) override { myPixMap = theTexture.PixMap(); }
        void operator() (const ModelData_FileTexture& theTexture) override { myPath = theTexture.FilePath(); }
        ModelData_PixMap myPixMap;
        Base_UTF16String myPath;
    } aVisitor;
    const ModelData_Texture aFile = ModelData_FileTexture (Base_UTF16String ("wood.png"));
    aFile.Accept (aVisitor);
    EXPECT_EQ (aVisitor.myPath.ToUTF8(), "wood.png");
    const ModelData_PixMap aMap (1, 1, ModelData_PF_RGBA);
    const ModelData_Texture aPix = ModelData_PixMapTexture (aMap);
    aPix.Accept (aVisitor);
    EXPECT_TRUE (aVisitor.myPixMap.IsSame (aMap));
    // Accepting a visitor on a null texture must be harmless; there is nothing to compare, but an
    // exception here would fail the test.
    ModelData_Texture().Accept (aVisitor);

    ModelData_TextureParameters aParams;
    aParams.ScaleU = 2.f;
    // The copy shares its parameters with aFile, so the scale set through aTexture shows there
    // too, although aFile is const.
    ModelData_Texture aTexture = aFile;
    aTexture.SetParameters (aParams);
    EXPECT_EQ (aFile.Parameters().ScaleU, 2.f);
    EXPECT_THROW (ModelData_Texture().SetParameters (aParams), Base_Exception);
}

TEST (ModelData_ValueTest, TextProperties)
{
    ModelData_TextProperties aProps;
    EXPECT_FALSE (aProps.IsNull());
    EXPECT_EQ (aProps.Justification(), ModelData_TextProperties::TopLeft);
    // The cast value does not throw, and the justification still reads TopLeft afterwards.
    aProps.SetJustification (static_cast<ModelData_TextProperties::JustificationType> (12));
    EXPECT_EQ (aProps.Justification(), ModelData_TextProperties::TopLeft);
    // Taken before the font size changes, so reading 2.5 through it shows that copies share their
    // properties.
    const ModelData_TextProperties aShared = aProps;
    aProps.SetFontSize (2.5f);
    EXPECT_EQ (aShared.FontSize(), 2.5f);
    EXPECT_THROW (aProps.SetFontSize (0.f), Base_Exception);
    EXPECT_THROW (aProps.SetRotation (std::numeric_limits<float>::infinity()), Base_Exception);
}
