#include "StlGrid.hxx"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

constexpr std::size_t THE_HEADER_SIZE = 80;
//! Normal, three corners (12 floats) and the attribute word.
constexpr std::size_t THE_RECORD_SIZE = 50;
//! The crease's height over the border, as a share of the side: its slopes
//! (a quarter) meet at about 0.49 rad, well above the feature angle.
constexpr double THE_RIDGE_SHARE = 1. / 8.;
//! The waves: this many periods over the side, this height as a share of it.
constexpr double THE_WAVE_PERIODS = 3.;
constexpr double THE_WAVE_SHARE = 1. / 40.;

struct Point
{
    float X, Y, Z;
};

class Grid
{
public:
    explicit Grid (unsigned int theCells) : myCells (theCells), myMiddle (theCells / 2) {}

    Point At (unsigned int theI, unsigned int theJ) const
    {
        const double aSide = myCells;
        const double aDistance = std::abs (double (theI) - double (myMiddle)) / std::max (double (myMiddle), 1.);
        const double aRidge = THE_RIDGE_SHARE * aSide * (1. - aDistance);
        const double aPhase = 2. * M_PI * THE_WAVE_PERIODS / aSide;
        const double aWave = THE_WAVE_SHARE * aSide * std::sin (aPhase * theI) * std::sin (aPhase * theJ);
        return Point { float (theI), float (theJ), float (aRidge + aWave) };
    }

private:
    unsigned int myCells;
    unsigned int myMiddle;
};

char* Put (char* theOut, float theValue)
{
    std::memcpy (theOut, &theValue, sizeof (theValue));  // binary STL is little-endian, as this machine is
    return theOut + sizeof (theValue);
}

char* PutTriangle (char* theOut, const Point& theA, const Point& theB, const Point& theC)
{
    const double aU[3] = { double (theB.X) - theA.X, double (theB.Y) - theA.Y, double (theB.Z) - theA.Z };
    const double aV[3] = { double (theC.X) - theA.X, double (theC.Y) - theA.Y, double (theC.Z) - theA.Z };
    double aN[3] = { aU[1] * aV[2] - aU[2] * aV[1], aU[2] * aV[0] - aU[0] * aV[2], aU[0] * aV[1] - aU[1] * aV[0] };
    const double aLength = std::sqrt (aN[0] * aN[0] + aN[1] * aN[1] + aN[2] * aN[2]);
    for (double& aValue : aN) {
        aValue = aLength > 0. ? aValue / aLength : 0.;
    }
    for (double aValue : aN) {
        theOut = Put (theOut, float (aValue));
    }
    for (const Point* aP : { &theA, &theB, &theC }) {
        theOut = Put (Put (Put (theOut, aP->X), aP->Y), aP->Z);
    }
    std::memset (theOut, 0, 2);
    return theOut + 2;
}

}

bool WriteStlGrid (const std::string& thePath, unsigned int theCells)
{
    if (theCells == 0 || theCells > THE_MAX_STL_GRID_CELLS) {
        return false;
    }
    std::ofstream aFile (thePath, std::ios::binary | std::ios::trunc);
    if (!aFile) {
        return false;
    }
    char aHeader[THE_HEADER_SIZE] = {};
    std::strncpy (aHeader, "height field grid", sizeof (aHeader) - 1);
    aFile.write (aHeader, sizeof (aHeader));
    const std::uint32_t aCount = std::uint32_t (2ull * theCells * theCells);
    char aCountBytes[sizeof (aCount)];
    std::memcpy (aCountBytes, &aCount, sizeof (aCount));
    aFile.write (aCountBytes, sizeof (aCountBytes));

    const Grid aGrid (theCells);
    // One row of cells at a time: counter-clockwise seen from above.
    std::vector<char> aRow (2 * THE_RECORD_SIZE * theCells);
    for (unsigned int j = 0; j < theCells && aFile; ++j) {
        char* anOut = aRow.data();
        for (unsigned int i = 0; i < theCells; ++i) {
            const Point a = aGrid.At (i, j), b = aGrid.At (i + 1, j), c = aGrid.At (i + 1, j + 1), d = aGrid.At (i, j + 1);
            anOut = PutTriangle (anOut, a, b, c);
            anOut = PutTriangle (anOut, a, c, d);
        }
        aFile.write (aRow.data(), std::streamsize (aRow.size()));
    }
    aFile.close();
    return !aFile.fail();
}
