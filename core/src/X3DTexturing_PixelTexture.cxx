/*
 * Holds an uncompressed image as width, height, components per pixel and a byte buffer. One
 * SetImage copies raw bytes, the other shares a buffer the caller already has. Both compute the
 * needed size with CheckedSize and change the fields only after all checks have passed, so a
 * failed call keeps the previous image.
 */
#include <movri/core/X3DTexturing_PixelTexture.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/X3DBase_NodeVisitor.hxx>

#include <cstring>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_PixelTexture, X3DTexturing_X3DTexture2DNode)

X3DTexturing_PixelTexture::~X3DTexturing_PixelTexture() = default;

void X3DTexturing_PixelTexture::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this) && !TextureProperties().IsNull()) {
        TextureProperties()->Accept (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

namespace {

// Returns the number of bytes an image needs, with one byte per component and no row padding: 2 x
// 3 pixels with 4 components need 24. Zero in any argument is valid and gives 0.
size_t CheckedSize (int theWidth, int theHeight, int theComponents)
{
    if (theWidth < 0 || theHeight < 0 || theComponents < 0 || theComponents > 4) {
        throw Base_Exception ("X3DTexturing_PixelTexture::SetImage: negative size or components outside 0..4");
    }
    const size_t aSize = static_cast<size_t> (theWidth) * static_cast<size_t> (theHeight);
    // Dividing back reveals a product that wrapped around. With a 32-bit size_t, 65536 x 65536
    // wraps to 0, and 0 / 65536 is not 65536. The test for zero height avoids dividing by zero.
    if (theHeight != 0 && aSize / static_cast<size_t> (theHeight) != static_cast<size_t> (theWidth)) {
        throw Base_Exception ("X3DTexturing_PixelTexture::SetImage: image too large");
    }
    return aSize * static_cast<size_t> (theComponents);
}

}

void X3DTexturing_PixelTexture::SetImage (int theWidth, int theHeight, int theComponents,
                                          const unsigned char* theData)
{
    const size_t aBytes = CheckedSize (theWidth, theHeight, theComponents);
    opencascade::handle<NCollection_Buffer> aBuffer;
    // An image without bytes needs no data, so a null pointer is accepted and the buffer handle
    // stays null.
    if (aBytes != 0) {
        if (theData == nullptr) {
            throw Base_Exception ("X3DTexturing_PixelTexture::SetImage: null pixel data");
        }
        aBuffer = new NCollection_Buffer (NCollection_BaseAllocator::CommonBaseAllocator());
        if (!aBuffer->Allocate (aBytes)) {
            throw std::bad_alloc();
        }
        // The bytes are copied, so the caller may free or reuse theData after the call. It must
        // hold at least aBytes bytes, which cannot be checked here.
        std::memcpy (aBuffer->ChangeData(), theData, aBytes);
    }
    myWidth = theWidth;
    myHeight = theHeight;
    myComponents = theComponents;
    myPixels = aBuffer;
}

void X3DTexturing_PixelTexture::SetImage (int theWidth, int theHeight, int theComponents,
                                          const opencascade::handle<NCollection_Buffer>& thePixels)
{
    const size_t aBytes = CheckedSize (theWidth, theHeight, theComponents);
    const size_t aHave = thePixels.IsNull() ? 0 : thePixels->Size();
    // A buffer larger than needed is accepted, and a null one counts as size 0, which suits an
    // empty image.
    if (aHave < aBytes) {
        throw Base_Exception ("X3DTexturing_PixelTexture::SetImage: the buffer is smaller than the image");
    }
    myWidth = theWidth;
    myHeight = theHeight;
    myComponents = theComponents;
    // The handle is shared, not the bytes copied, so later writes to the buffer show up in this
    // texture. An image of zero bytes drops the buffer, even if one was passed.
    myPixels = aBytes != 0 ? thePixels : opencascade::handle<NCollection_Buffer>();
}

}
