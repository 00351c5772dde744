#ifndef _X3DAIS_PixMap_HeaderFile
#define _X3DAIS_PixMap_HeaderFile

#include <Image_PixMap.hxx>
#include <NCollection_Buffer.hxx>

namespace movri {
namespace internal {

//! An OCCT image that shows the pixel buffer of an X3D pixel texture without
//! copying it, and holds a reference to that buffer so that the bytes live as
//! long as the image (and so every texture and presentation that uses it).
class X3DAIS_PixMap : public Image_PixMap
{
    DEFINE_STANDARD_RTTIEXT (X3DAIS_PixMap, Image_PixMap)
public:
    //! Wraps theBuffer (not null, at least theWidth x theHeight pixels of the
    //! format's size); false when OCCT refuses the layout.
    X3DAIS_PixMap() = default;
    ~X3DAIS_PixMap() override;

    bool Wrap (Image_Format theFormat, const Handle(NCollection_Buffer)& theBuffer,
               Standard_Size theWidth, Standard_Size theHeight);

private:
    Handle(NCollection_Buffer) myBuffer;
};

}
}

#endif
