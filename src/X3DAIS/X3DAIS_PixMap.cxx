/*
 * Lets an image use pixels held by a shared buffer: the image is pointed at the bytes first, and
 * the buffer handle is stored only once that has succeeded.
 */
#include "X3DAIS_PixMap.hxx"

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DAIS_PixMap, Image_PixMap)

X3DAIS_PixMap::~X3DAIS_PixMap()
{
    // The wrapped bytes belong to myBuffer: detach them before it goes.
    Clear();
}

bool X3DAIS_PixMap::Wrap (Image_Format theFormat, const Handle(NCollection_Buffer)& theBuffer,
                          Standard_Size theWidth, Standard_Size theHeight)
{
    if (theBuffer.IsNull()) {
        return false;
    }
    if (!InitWrapper (theFormat, theBuffer->ChangeData(), theWidth, theHeight)) {
        return false;
    }
    myBuffer = theBuffer;
    return true;
}

}
}
