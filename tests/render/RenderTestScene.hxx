#ifndef _RenderTestScene_HeaderFile
#define _RenderTestScene_HeaderFile

#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_PixMap.hxx>

#include <array>
#include <cstdint>

namespace movri {
namespace test {

//! An RGBA pixel of a grabbed pixmap.
typedef std::array<int, 4> Pixel;

Pixel PixelAt (const ModelData_PixMap& thePixMap, std::size_t theX, std::size_t theY);

//! True when each of R, G and B lies within theTolerance of the expected 0..255 value.
bool IsNear (const Pixel& thePixel, int theR, int theG, int theB, int theTolerance = 6);

//! A node showing an axis-aligned box from theMin to theMax in the colour.
ModelPrs_SceneNode MakeBoxNode (double theXMin, double theYMin, double theZMin,
                                double theXMax, double theYMax, double theZMax,
                                const ModelData_Color& theColor);

//! Pixel rectangle of everything that differs from the background sampled at (0, 0).
struct Extent { int XMin = -1, YMin = -1, XMax = -1, YMax = -1; };
Extent ForegroundExtent (const ModelData_PixMap& thePixMap, int theTolerance = 12);

}
}

#endif
