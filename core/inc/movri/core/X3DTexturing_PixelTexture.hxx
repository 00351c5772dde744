#ifndef _X3DTexturing_PixelTexture_HeaderFile
#define _X3DTexturing_PixelTexture_HeaderFile

#include <movri/core/X3DTexturing_X3DTexture2DNode.hxx>

#include <NCollection_Buffer.hxx>

namespace movri {

//! Texture given by its pixels: width x height pixels of NumberOfComponents
//! bytes each (1 grey, 2 grey-alpha, 3 RGB, 4 RGBA), rows tightly packed, the
//! first row in memory being the bottom row. The pixel buffer is a counted
//! OCCT buffer, so users (textures) can keep it alive on their own.
class MOVRICORE_EXPORT X3DTexturing_PixelTexture : public X3DTexturing_X3DTexture2DNode
{
    DEFINE_STANDARD_RTTIEXT (X3DTexturing_PixelTexture, X3DTexturing_X3DTexture2DNode)
public:
    X3DTexturing_PixelTexture() = default;
    ~X3DTexturing_PixelTexture() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    int Width() const { return myWidth; }
    int Height() const { return myHeight; }
    int NumberOfComponents() const { return myComponents; }

    //! The pixel bytes; null when no image was set.
    const opencascade::handle<NCollection_Buffer>& Pixels() const { return myPixels; }

    //! Copies width x height x components bytes from theData. Throws
    //! Base_Exception for negative sizes, components outside 0..4 or null data
    //! with a non-zero size. A zero size leaves the node without pixels.
    void SetImage (int theWidth, int theHeight, int theComponents, const unsigned char* theData);

    //! Shares an existing buffer, which must hold at least
    //! width x height x components bytes (else Base_Exception).
    void SetImage (int theWidth, int theHeight, int theComponents,
                   const opencascade::handle<NCollection_Buffer>& thePixels);

private:
    int                                     myWidth = 0;
    int                                     myHeight = 0;
    int                                     myComponents = 0;
    opencascade::handle<NCollection_Buffer> myPixels;
};

}

#endif
