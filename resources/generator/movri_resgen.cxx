// Build-time generator of the library's embedded resources.
//
// Draws the three cursors and the 36 hatch images, reads the three font files
// and writes one C++ source that holds all 42 files as byte arrays, in the
// order in which the resource manager writes them. Optionally also writes
// each generated file into a folder, for inspection.
//
// Usage: movri_resgen <out.cxx> <font.ttf> <font_bold.ttf> <font_PMI.ttf> [dump-folder]

#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

typedef std::vector<unsigned char> Bytes;

// ---------------------------------------------------------------------------
// PNG writing (RGBA, 8 bits per channel, not interlaced)

void PutU32BE (Bytes& theOut, std::uint32_t theValue)
{
  theOut.push_back (static_cast<unsigned char> (theValue >> 24));
  theOut.push_back (static_cast<unsigned char> (theValue >> 16));
  theOut.push_back (static_cast<unsigned char> (theValue >> 8));
  theOut.push_back (static_cast<unsigned char> (theValue));
}

void PutChunk (Bytes& theOut, const char* theType, const Bytes& theData)
{
  PutU32BE (theOut, static_cast<std::uint32_t> (theData.size()));
  Bytes aBody (theType, theType + 4);
  aBody.insert (aBody.end(), theData.begin(), theData.end());
  theOut.insert (theOut.end(), aBody.begin(), aBody.end());
  PutU32BE (theOut, static_cast<std::uint32_t> (crc32 (0L, aBody.data(), static_cast<uInt> (aBody.size()))));
}

struct Rgba { unsigned char R, G, B, A; };

Bytes EncodePng (int theWidth, int theHeight, const std::vector<Rgba>& thePixels)
{
  Bytes aRaw;
  aRaw.reserve (static_cast<std::size_t> (theHeight) * (theWidth * 4 + 1));
  for (int y = 0; y < theHeight; ++y) {
    aRaw.push_back (0); // filter: none
    for (int x = 0; x < theWidth; ++x) {
      const Rgba& aP = thePixels[static_cast<std::size_t> (y) * theWidth + x];
      aRaw.push_back (aP.R); aRaw.push_back (aP.G); aRaw.push_back (aP.B); aRaw.push_back (aP.A);
    }
  }
  uLongf aLen = compressBound (static_cast<uLong> (aRaw.size()));
  Bytes aZ (aLen);
  if (compress2 (aZ.data(), &aLen, aRaw.data(), static_cast<uLong> (aRaw.size()), 9) != Z_OK) {
    throw std::runtime_error ("zlib compression failed");
  }
  aZ.resize (aLen);

  Bytes anOut = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
  Bytes anIhdr;
  PutU32BE (anIhdr, static_cast<std::uint32_t> (theWidth));
  PutU32BE (anIhdr, static_cast<std::uint32_t> (theHeight));
  anIhdr.push_back (8); // bit depth
  anIhdr.push_back (6); // colour type RGBA
  anIhdr.push_back (0); anIhdr.push_back (0); anIhdr.push_back (0);
  PutChunk (anOut, "IHDR", anIhdr);
  PutChunk (anOut, "IDAT", aZ);
  PutChunk (anOut, "IEND", Bytes());
  return anOut;
}

// ---------------------------------------------------------------------------
// Hatch patterns: 120 x 120 tiles of black ink on a transparent white
// background. The textures modulate the material they lie on, so the
// background must be white (255, 255, 255, 0): a transparent black would
// darken every textured face to black between the strokes.
// Every period used below divides 120, so the tiles repeat without seams.

const int THE_TILE = 120;

inline int Mod (int theA, int theB) { return ((theA % theB) + theB) % theB; }

typedef std::function<bool (int, int)> Ink;

// Diagonal families: "/" runs along x + y = const, "\" along x - y = const.
Ink Slash (int thePeriod, int theWidth, int theOffset = 0)
{
  return [=] (int x, int y) { return Mod (x + y - theOffset, thePeriod) < theWidth; };
}
Ink BackSlash (int thePeriod, int theWidth, int theOffset = 0)
{
  return [=] (int x, int y) { return Mod (x - y - theOffset, thePeriod) < theWidth; };
}
Ink Horizontal (int thePeriod, int theWidth, int theOffset = 0)
{
  return [=] (int, int y) { return Mod (y - theOffset, thePeriod) < theWidth; };
}
Ink Union (Ink theA, Ink theB) { return [=] (int x, int y) { return theA (x, y) || theB (x, y); }; }
Ink Mask (Ink theA, Ink theB) { return [=] (int x, int y) { return theA (x, y) && theB (x, y); }; }
// Dashes along "/" lines: the position along the line is x - y.
Ink DashesAlongSlash (int thePeriod, int theOn) { return [=] (int x, int y) { return Mod (x - y, thePeriod) < theOn; }; }
Ink DashesAlongBackSlash (int thePeriod, int theOn) { return [=] (int x, int y) { return Mod (x + y, thePeriod) < theOn; }; }

// Deterministic pseudo-random dots (a tile-local scatter).
Ink Dots (int theCount, int theRadius, unsigned theSeed)
{
  std::vector<std::pair<int, int>> aCentres;
  unsigned aState = theSeed;
  for (int i = 0; i < theCount; ++i) {
    aState = aState * 1103515245u + 12345u;
    const int x = static_cast<int> ((aState >> 8) % THE_TILE);
    aState = aState * 1103515245u + 12345u;
    const int y = static_cast<int> ((aState >> 8) % THE_TILE);
    aCentres.emplace_back (x, y);
  }
  return [=] (int x, int y) {
    for (const auto& aC : aCentres) {
      int dx = std::abs (x - aC.first);  dx = std::min (dx, THE_TILE - dx);
      int dy = std::abs (y - aC.second); dy = std::min (dy, THE_TILE - dy);
      if (dx * dx + dy * dy <= theRadius * theRadius) { return true; }
    }
    return false;
  };
}

// Small rings (circles outlines) at scattered places.
Ink Rings (int theCount, int theRadius, unsigned theSeed)
{
  std::vector<std::pair<int, int>> aCentres;
  unsigned aState = theSeed;
  for (int i = 0; i < theCount; ++i) {
    aState = aState * 1103515245u + 12345u;
    const int x = static_cast<int> ((aState >> 8) % THE_TILE);
    aState = aState * 1103515245u + 12345u;
    const int y = static_cast<int> ((aState >> 8) % THE_TILE);
    aCentres.emplace_back (x, y);
  }
  return [=] (int x, int y) {
    for (const auto& aC : aCentres) {
      int dx = std::abs (x - aC.first);  dx = std::min (dx, THE_TILE - dx);
      int dy = std::abs (y - aC.second); dy = std::min (dy, THE_TILE - dy);
      const double d = std::sqrt (double (dx * dx + dy * dy));
      if (std::abs (d - theRadius) < 0.75) { return true; }
    }
    return false;
  };
}

Bytes HatchPng (const Ink& theInk)
{
  std::vector<Rgba> aPixels (THE_TILE * THE_TILE, Rgba { 255, 255, 255, 0 });
  for (int y = 0; y < THE_TILE; ++y) {
    for (int x = 0; x < THE_TILE; ++x) {
      if (theInk (x, y)) {
        aPixels[static_cast<std::size_t> (y) * THE_TILE + x] = Rgba { 0, 0, 0, 255 };
      }
    }
  }
  return EncodePng (THE_TILE, THE_TILE, aPixels);
}

// ---------------------------------------------------------------------------
// Cursors (Windows icon/cursor file layout, little endian)

void PutU16LE (Bytes& theOut, unsigned theValue)
{
  theOut.push_back (static_cast<unsigned char> (theValue & 0xFF));
  theOut.push_back (static_cast<unsigned char> ((theValue >> 8) & 0xFF));
}
void PutU32LE (Bytes& theOut, std::uint32_t theValue)
{
  PutU16LE (theOut, theValue & 0xFFFF);
  PutU16LE (theOut, theValue >> 16);
}

void PutHeaders (Bytes& theOut, unsigned theType, unsigned theField1, unsigned theField2,
                 std::uint32_t theImageSize, unsigned theBitCount, unsigned theColors)
{
  PutU16LE (theOut, 0);
  PutU16LE (theOut, theType);
  PutU16LE (theOut, 1);
  theOut.push_back (32); theOut.push_back (32); // width, height
  theOut.push_back (0);  theOut.push_back (0);  // colour count, reserved
  PutU16LE (theOut, theField1); // planes (icon) or hot spot x (cursor)
  PutU16LE (theOut, theField2); // bit count (icon) or hot spot y (cursor)
  PutU32LE (theOut, theImageSize);
  PutU32LE (theOut, 22);
  // BITMAPINFOHEADER; the height counts the colour and the mask images.
  PutU32LE (theOut, 40);
  PutU32LE (theOut, 32);
  PutU32LE (theOut, 64);
  PutU16LE (theOut, 1);
  PutU16LE (theOut, theBitCount);
  PutU32LE (theOut, 0);
  PutU32LE (theOut, theImageSize - 40);
  PutU32LE (theOut, 0);
  PutU32LE (theOut, 0);
  PutU32LE (theOut, theColors);
  PutU32LE (theOut, 0);
}

// 0 transparent, 1 black, 2 white.
typedef std::function<int (int, int)> Drawing;

Bytes ColourCursor (const Drawing& theDrawing)
{
  Bytes anOut;
  PutHeaders (anOut, 1, 1, 32, 40 + 32 * 32 * 4 + 32 * 4, 32, 0);
  for (int aRow = 31; aRow >= 0; --aRow) {
    for (int x = 0; x < 32; ++x) {
      const int c = theDrawing (x, aRow);
      const unsigned char v = (c == 2) ? 255 : 0;
      anOut.push_back (v); anOut.push_back (v); anOut.push_back (v);
      anOut.push_back (c == 0 ? 0 : 255);
    }
  }
  for (int aRow = 31; aRow >= 0; --aRow) {
    for (int aByte = 0; aByte < 4; ++aByte) {
      unsigned char aBits = 0;
      for (int b = 0; b < 8; ++b) {
        if (theDrawing (aByte * 8 + b, aRow) == 0) { aBits |= static_cast<unsigned char> (0x80 >> b); }
      }
      anOut.push_back (aBits);
    }
  }
  return anOut;
}

Bytes MonoCursor (const Drawing& theDrawing, int theHotX, int theHotY)
{
  Bytes anOut;
  PutHeaders (anOut, 2, static_cast<unsigned> (theHotX), static_cast<unsigned> (theHotY),
              40 + 8 + 128 + 128, 1, 2);
  PutU32LE (anOut, 0x00000000); // palette: black
  PutU32LE (anOut, 0x00FFFFFF); //          white
  for (int aPass = 0; aPass < 2; ++aPass) {
    for (int aRow = 31; aRow >= 0; --aRow) {
      for (int aByte = 0; aByte < 4; ++aByte) {
        unsigned char aBits = 0;
        for (int b = 0; b < 8; ++b) {
          const int c = theDrawing (aByte * 8 + b, aRow);
          const bool aSet = aPass == 0 ? (c == 2) : (c == 0);
          if (aSet) { aBits |= static_cast<unsigned char> (0x80 >> b); }
        }
        anOut.push_back (aBits);
      }
    }
  }
  return anOut;
}

// A black stroke with a white outline: ink within theInner is black, within
// theOuter white.
int Outlined (double theDistance, double theInner, double theOuter)
{
  if (theDistance <= theInner) { return 1; }
  if (theDistance <= theOuter) { return 2; }
  return 0;
}

double SegmentDistance (double px, double py, double ax, double ay, double bx, double by)
{
  const double vx = bx - ax, vy = by - ay;
  double t = ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy);
  t = std::max (0.0, std::min (1.0, t));
  const double dx = px - (ax + t * vx), dy = py - (ay + t * vy);
  return std::sqrt (dx * dx + dy * dy);
}

int ZoomCursor (int x, int y)
{
  // A magnifying glass: ring centred at (12, 12), handle to the lower right.
  const double d = std::abs (std::hypot (x - 12.0, y - 12.0) - 8.0);
  const double h = SegmentDistance (x, y, 18.0, 18.0, 28.0, 28.0) - 1.0;
  return Outlined (std::min (d, h), 1.0, 2.2);
}

int RotateCursor (int x, int y)
{
  // Three quarters of a circle with an arrow head at its open end.
  const double r = std::hypot (x - 16.0, y - 16.0);
  const double a = std::atan2 (y - 16.0, x - 16.0);
  double d = 1e9;
  if (a > -M_PI / 2.0 || a < -M_PI + 0.01) { d = std::abs (r - 10.0); }
  d = std::min (d, SegmentDistance (x, y, 16.0, 6.0, 21.0, 1.0));
  d = std::min (d, SegmentDistance (x, y, 16.0, 6.0, 21.0, 11.0));
  return Outlined (d, 1.0, 2.2);
}

int ClosedHandCursor (int x, int y)
{
  // A rounded fist: a filled white blob with a black outline and knuckle lines.
  const double dx = (x - 14.0) / 10.0, dy = (y - 16.0) / 8.0;
  const double e = std::sqrt (dx * dx + dy * dy);
  if (e > 1.0) { return 0; }
  if (e > 0.85) { return 1; }
  if (y < 16 && (x == 9 || x == 13 || x == 17)) { return 1; }
  return 2;
}

// ---------------------------------------------------------------------------

struct Resource { std::string Name; Bytes Data; };

Bytes ReadFile (const std::string& thePath)
{
  std::ifstream aStream (thePath, std::ios::binary);
  if (!aStream) { throw std::runtime_error ("cannot read " + thePath); }
  return Bytes ((std::istreambuf_iterator<char> (aStream)), std::istreambuf_iterator<char>());
}

std::vector<Resource> MakeResources (const std::string& theRegular, const std::string& theBold,
                                     const std::string& thePmi)
{
  // Material and construction patterns.
  const Ink aConcrete = Union (Dots (28, 1, 7u), Rings (6, 3, 11u));
  std::vector<std::pair<std::string, Ink>> aHatches = {
    { "clipping_ansi31", Slash (15, 3) },
    { "ansi31", Slash (15, 2) },
    { "ansi31_mirrored", BackSlash (15, 2) },
    { "ansi32", Union (Slash (30, 2), Slash (30, 2, 6)) },
    { "ansi32_double", Union (Union (Slash (30, 2), Slash (30, 2, 6)), Union (BackSlash (30, 2), BackSlash (30, 2, 6))) },
    { "ansi32_mirrored", Union (BackSlash (30, 2), BackSlash (30, 2, 6)) },
    { "ansi33", Union (Slash (30, 2), Mask (Slash (30, 2, 15), DashesAlongSlash (20, 12))) },
    { "ansi33_double", Union (Union (Slash (30, 2), Mask (Slash (30, 2, 15), DashesAlongSlash (20, 12))),
                              Union (BackSlash (30, 2), Mask (BackSlash (30, 2, 15), DashesAlongBackSlash (20, 12)))) },
    { "ansi33_mirrored", Union (BackSlash (30, 2), Mask (BackSlash (30, 2, 15), DashesAlongBackSlash (20, 12))) },
    { "ansi34", Union (Union (Slash (40, 2), Slash (40, 2, 5)), Union (Slash (40, 2, 10), Slash (40, 2, 15))) },
    { "ansi34_double", Union (Union (Union (Slash (40, 2), Slash (40, 2, 5)), Union (Slash (40, 2, 10), Slash (40, 2, 15))),
                              Union (Union (BackSlash (40, 2), BackSlash (40, 2, 5)), Union (BackSlash (40, 2, 10), BackSlash (40, 2, 15)))) },
    { "ansi34_mirrored", Union (Union (BackSlash (40, 2), BackSlash (40, 2, 5)), Union (BackSlash (40, 2, 10), BackSlash (40, 2, 15))) },
    { "ansi35", Union (Slash (30, 3), Slash (30, 1, 15)) },
    { "ansi35_double", Union (Union (Slash (30, 3), Slash (30, 1, 15)), Union (BackSlash (30, 3), BackSlash (30, 1, 15))) },
    { "ansi35_mirrored", Union (BackSlash (30, 3), BackSlash (30, 1, 15)) },
    { "ansi36", Mask (Slash (20, 2), [] (int x, int y) { const int p = Mod (x - y, 24); return p < 14 || (p >= 18 && p < 20); }) },
    { "ansi36_double", Union (Mask (Slash (20, 2), [] (int x, int y) { const int p = Mod (x - y, 24); return p < 14 || (p >= 18 && p < 20); }),
                              Mask (BackSlash (20, 2), [] (int x, int y) { const int p = Mod (x + y, 24); return p < 14 || (p >= 18 && p < 20); })) },
    { "ansi36_mirrored", Mask (BackSlash (20, 2), [] (int x, int y) { const int p = Mod (x + y, 24); return p < 14 || (p >= 18 && p < 20); }) },
    { "ansi37", Union (Slash (15, 2), BackSlash (15, 2)) },
    { "ansi38", Union (Slash (15, 2), Mask (BackSlash (30, 2), DashesAlongBackSlash (15, 8))) },
    { "ansi38_mirrored", Union (BackSlash (15, 2), Mask (Slash (30, 2), DashesAlongSlash (15, 8))) },
    { "metal", Slash (12, 1) },
    { "nonmetal", Union (Slash (12, 1), BackSlash (12, 1)) },
    { "stone", Union (Slash (24, 3), Slash (24, 1, 8)) },
    { "keramic", Slash (8, 1) },
    { "concrete", aConcrete },
    { "glass", Mask (Slash (20, 1), DashesAlongSlash (40, 10)) },
    { "liquid", Horizontal (20, 1) },
    { "natural_ground", Union (Horizontal (30, 1), Mask ([] (int x, int) { return Mod (x, 6) == 0; }, [] (int, int y) { const int p = Mod (y, 30); return p > 0 && p < 8; })) },
    { "bulk_ground", Union (Dots (60, 1, 3u), Rings (14, 4, 5u)) },
    { "synthetic_stone", Union (Slash (12, 1), Horizontal (24, 1)) },
    { "reinforced_concrete", Union (aConcrete, Slash (30, 2)) },
    { "stressed_reinforced_concrete", Union (aConcrete, Union (Slash (30, 2), BackSlash (30, 2))) },
    { "longitudinal_wood", Horizontal (12, 1) },
    { "wood", [] (int x, int y) {
        const double v = y + 4.0 * std::sin (2.0 * M_PI * x / THE_TILE) + 2.0 * std::sin (4.0 * M_PI * x / THE_TILE);
        const double p = std::fmod (v + 1200.0, 15.0);
        return p < 1.2; } },
    { "sand", Dots (220, 0, 17u) },
  };

  std::vector<Resource> aList;
  aList.push_back ({ "cursors/cursor_rotate.cur", ColourCursor (RotateCursor) });
  aList.push_back ({ "cursors/cursor_zoom.cur", ColourCursor (ZoomCursor) });
  aList.push_back ({ "cursors/cursor_closed_hand.cur", MonoCursor (ClosedHandCursor, 7, 5) });
  aList.push_back ({ "fonts/font.ttf", ReadFile (theRegular) });
  aList.push_back ({ "fonts/font_bold.ttf", ReadFile (theBold) });
  aList.push_back ({ "fonts/font_PMI.ttf", ReadFile (thePmi) });
  for (const auto& aHatch : aHatches) {
    aList.push_back ({ "hatch/" + aHatch.first + ".png", HatchPng (aHatch.second) });
  }
  return aList;
}

void WriteSource (const std::string& thePath, const std::vector<Resource>& theList)
{
  std::ostringstream anOut;
  anOut << "// Generated by movri_resgen: the library's embedded resources. Do not edit.\n"
           "#include \"ModelPrs/ModelPrs_EmbeddedResource.hxx\"\n\n"
           "namespace movri {\nnamespace internal {\nnamespace {\n";
  for (std::size_t i = 0; i < theList.size(); ++i) {
    anOut << "// " << theList[i].Name << "\nconst unsigned char THE_DATA_" << i << "[] = {";
    const Bytes& aData = theList[i].Data;
    for (std::size_t k = 0; k < aData.size(); ++k) {
      if (k % 24 == 0) { anOut << "\n"; }
      anOut << static_cast<unsigned> (aData[k]) << ',';
    }
    anOut << "\n};\n";
  }
  anOut << "const ModelPrs_EmbeddedResource THE_RESOURCES[] = {\n";
  for (std::size_t i = 0; i < theList.size(); ++i) {
    anOut << "  { \"" << theList[i].Name << "\", THE_DATA_" << i << ", sizeof (THE_DATA_" << i << ") },\n";
  }
  anOut << "};\n}\n\n"
           "const ModelPrs_EmbeddedResource* ModelPrs_EmbeddedResource::Table (std::size_t& theCount)\n{\n"
           "  theCount = sizeof (THE_RESOURCES) / sizeof (THE_RESOURCES[0]);\n"
           "  return THE_RESOURCES;\n}\n\n}\n}\n";

  const std::string aTmp = thePath + ".tmp";
  {
    std::ofstream aFile (aTmp, std::ios::binary | std::ios::trunc);
    aFile << anOut.str();
    if (!aFile) { throw std::runtime_error ("cannot write " + aTmp); }
  }
  if (std::rename (aTmp.c_str(), thePath.c_str()) != 0) {
    throw std::runtime_error ("cannot rename " + aTmp);
  }
}

}

int main (int argc, char** argv)
{
  if (argc < 5) {
    std::cerr << "usage: movri_resgen <out.cxx> <font.ttf> <font_bold.ttf> <font_PMI.ttf> [dump-folder]\n";
    return 2;
  }
  try {
    const std::vector<Resource> aList = MakeResources (argv[2], argv[3], argv[4]);
    WriteSource (argv[1], aList);
    if (argc > 5) {
      for (const Resource& aRes : aList) {
        std::string aName = aRes.Name;
        for (char& c : aName) { if (c == '/') { c = '_'; } }
        std::ofstream aFile (std::string (argv[5]) + "/" + aName, std::ios::binary | std::ios::trunc);
        aFile.write (reinterpret_cast<const char*> (aRes.Data.data()), static_cast<std::streamsize> (aRes.Data.size()));
      }
    }
  } catch (const std::exception& anEx) {
    std::cerr << "movri_resgen: " << anEx.what() << "\n";
    return 1;
  }
  return 0;
}
