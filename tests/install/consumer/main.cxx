// A minimal host of the installed package. Given the image that the host
// program wrote, it also checks that the image shows the part: its centre is
// not the background at the left edge of the same row.
#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_PublicObject.hxx>

#include <Image_AlienPixMap.hxx>

#include <iostream>

extern "C" const char* movri_view_version();

namespace {

//! Least distance of colours (linear RGB, 0 to 1 a channel) that tells the part from the background.
constexpr double THE_COLOUR_DISTANCE = 0.1;

bool ShowsThePart (const char* thePath)
{
    Image_AlienPixMap anImage;
    if (!anImage.Load (thePath) || anImage.SizeX() < 2 || anImage.SizeY() < 2) {
        std::cerr << "cannot read " << thePath << "\n";
        return false;
    }
    // The background is a vertical gradient: compared in the same row.
    const Standard_Integer aRow = Standard_Integer (anImage.SizeY() / 2);
    const Quantity_ColorRGBA anEdge = anImage.PixelColor (0, aRow);
    const Quantity_ColorRGBA aCentre = anImage.PixelColor (Standard_Integer (anImage.SizeX() / 2), aRow);
    const bool isShown = aCentre.GetRGB().Distance (anEdge.GetRGB()) > THE_COLOUR_DISTANCE;
    if (!isShown) {
        std::cerr << thePath << " shows the background alone\n";
    }
    return isShown;
}

}

int main (int argc, char* argv[])
{
    movri::Base_PublicObject anEmpty;
    if (!anEmpty.IsNull()) {
        return 1;
    }
    if (argc > 1 && !ShowsThePart (argv[1])) {
        return 1;
    }
    try {
        throw movri::Base_Exception ("probe");
    } catch (const movri::Base_Exception& anE) {
        std::cout << "consumer ok " << movri_view_version() << " " << anE.What() << "\n";
    }
    return 0;
}
