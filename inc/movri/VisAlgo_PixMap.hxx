#ifndef _VisAlgo_PixMap_HeaderFile
#define _VisAlgo_PixMap_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/ModelData_PixMap.hxx>

#include <Image_AlienPixMap.hxx>
#include <Image_PixMap.hxx>

namespace movri {
namespace internal {

//! Copies between OCCT images and the core's pixmaps; the pixels are always
//! copied, never shared. Stateless; any thread.
class MOVRIVIEW_EXPORT VisAlgo_PixMap
{
public:
    //! An RGBA pixmap (top row first) of the image's size. 8-bit RGBA, BGRA,
    //! RGB32, BGR32, RGB, BGR and grey images are converted (opaque alpha where
    //! the image has none); a null or empty image gives a null pixmap. Throws
    //! Base_Exception for any other pixel format or an image whose rows are
    //! shorter than its pixels; std::bad_alloc when the pixmap cannot be allocated.
    static ModelData_PixMap Convert (const Handle(Image_PixMap)& theImage);

    //! A new image of the pixmap's size and format (RGB, RGBA, alpha, grey),
    //! reading the same channel values whatever order the image back end stores
    //! them in. A null pixmap gives a null handle. Throws Base_Exception when the
    //! image cannot be allocated or the back end stores another pixel size.
    static Handle(Image_AlienPixMap) Convert (const ModelData_PixMap& thePixMap);
};

}
}

#endif
