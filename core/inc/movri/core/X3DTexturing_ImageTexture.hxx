#ifndef _X3DTexturing_ImageTexture_HeaderFile
#define _X3DTexturing_ImageTexture_HeaderFile

#include <movri/core/X3DTexturing_X3DTexture2DNode.hxx>

#include <string>

namespace movri {

//! Texture read from an image file. The url is a UTF-8 file path (empty by
//! default); the file is not looked at by the node.
class MOVRICORE_EXPORT X3DTexturing_ImageTexture : public X3DTexturing_X3DTexture2DNode
{
    DEFINE_STANDARD_RTTIEXT (X3DTexturing_ImageTexture, X3DTexturing_X3DTexture2DNode)
public:
    X3DTexturing_ImageTexture() = default;
    explicit X3DTexturing_ImageTexture (const std::string& theUrl) : myUrl (theUrl) {}
    ~X3DTexturing_ImageTexture() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    const std::string& Url() const { return myUrl; }
    void SetUrl (const std::string& theUrl) { myUrl = theUrl; }

private:
    std::string myUrl;
};

}

#endif
