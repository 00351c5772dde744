#ifndef _RenderImageWriter_HeaderFile
#define _RenderImageWriter_HeaderFile

#include <string>

namespace movri {
class ModelData_PixMap;
}

//! Writes an RGBA pixmap (rows from the top) to an image file. A ".png" file
//! (any case) is written here as an 8-bit RGB PNG with fast compression, which
//! takes a fraction of the time of a general-purpose encoder on rendered
//! pictures. A ".bmp" file is written here too, row by row straight from the
//! pixmap, byte for byte the 24-bit bitmap that OCCT's writer makes; other
//! extensions go through OCCT's image writer (JPEG and what else FreeImage knows). False, with the reason in theError, when the
//! pixmap is empty or the file cannot be written; a partly written file is removed.
bool WriteRenderImage (const movri::ModelData_PixMap& thePixMap, const std::string& thePath, std::string& theError);

//! Empty when thePath ends in an extension (any case) of an image format the
//! writers here and OCCT's write, else the message for the option theOption
//! (such as "--out"), naming the extensions. Checked before any work.
std::string ImageFormatError (const std::string& theOption, const std::string& thePath);

#endif
