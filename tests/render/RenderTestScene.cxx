/*
 * Helpers for render tests: one builds a coloured box node for a scene, the others read a grabbed
 * picture back. ForegroundExtent fetches pixels through PixelAt and judges them with IsNear, so a
 * change to the byte layout or the colour distance shifts its result too. Nothing is kept between
 * calls.
 */
#include "RenderTestScene.hxx"

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <cstdlib>

namespace movri {
namespace test {

// The caller keeps theX and theY inside a non-empty picture of four bytes per pixel; nothing is
// checked here.
Pixel PixelAt (const ModelData_PixMap& thePixMap, std::size_t theX, std::size_t theY)
{
    // Stepping by RowSize also skips any padding at the end of a row.
    const std::uint8_t* aPixel = thePixMap.Data() + theY * thePixMap.RowSize() + theX * 4;
    return Pixel { aPixel[0], aPixel[1], aPixel[2], aPixel[3] };
}

bool IsNear (const Pixel& thePixel, int theR, int theG, int theB, int theTolerance)
{
    // The bounds are inclusive: tolerance 6 around 100 accepts 94 to 106. Alpha is ignored.
    return std::abs (thePixel[0] - theR) <= theTolerance
        && std::abs (thePixel[1] - theG) <= theTolerance
        && std::abs (thePixel[2] - theB) <= theTolerance;
}

ModelPrs_SceneNode MakeBoxNode (double theXMin, double theYMin, double theZMin,
                                double theXMax, double theYMax, double theZMax,
                                const ModelData_Color& theColor)
{
    BRepPrimAPI_MakeBox aMaker (gp_Pnt (theXMin, theYMin, theZMin), gp_Pnt (theXMax, theYMax, theZMax));
    const ModelData_BRepRepresentation aRep (ModelData_ShapeFactory::Create (aMaker.Shape()));
    ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
    aNode.SetGeometry (internal::ModelPrs_GeometryFactory::Instance()->Create (aRep, ModelAlgo_BRepMesherParameters()));
    aNode.SetAppearance (ModelData_Appearance (theColor));
    return aNode;
}

// Column 0 must show background in every row, as it is the row's reference. Without foreground all
// four fields stay -1.
Extent ForegroundExtent (const ModelData_PixMap& thePixMap, int theTolerance)
{
    Extent anExtent;
    const Pixel aBackground = PixelAt (thePixMap, 0, 0);
    for (std::size_t y = 0; y < thePixMap.Height(); ++y) {
        // Compare with the background of the same row: gradients vary by row.
        const Pixel aRowBackground = PixelAt (thePixMap, 0, y);
        (void )aBackground;
        for (std::size_t x = 0; x < thePixMap.Width(); ++x) {
            if (!IsNear (PixelAt (thePixMap, x, y), aRowBackground[0], aRowBackground[1], aRowBackground[2], theTolerance)) {
                const int ix = static_cast<int> (x), iy = static_cast<int> (y);
                // Since -1 means unset, the minimum needs its own test, while any index exceeds an
                // unset maximum. Columns 7 then 3 give XMin 3, XMax 7, both inclusive.
                if (anExtent.XMin < 0 || ix < anExtent.XMin) { anExtent.XMin = ix; }
                if (anExtent.YMin < 0 || iy < anExtent.YMin) { anExtent.YMin = iy; }
                if (ix > anExtent.XMax) { anExtent.XMax = ix; }
                if (iy > anExtent.YMax) { anExtent.YMax = iy; }
            }
        }
    }
    return anExtent;
}

}
}
