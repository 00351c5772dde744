/*
 * Builds one OCCT texture while visiting X3D texture nodes. An image or pixel texture creates
 * myTexture, and the first one to succeed wins; properties and transforms then change the
 * parameters of that texture, so they have an effect only when visited after it. A multi texture
 * passes the visitor on to its first entry itself. Where no texture could be made, myTexture stays
 * null and the later visits change nothing.
 */
#include "X3DAIS_TextureConverter.hxx"

#include "X3DAIS_LogLocation.hxx"
#include "X3DAIS_PixMap.hxx"

#include <movri/core/Base_Logger.hxx>
#include <movri/core/Base_LoggerMessageBuffer.hxx>
#include <movri/core/Base_LoggerMessageConverter.hxx>
#include <movri/core/X3DTexturing_ImageTexture.hxx>
#include <movri/core/X3DTexturing_MultiTexture.hxx>
#include <movri/core/X3DTexturing_PixelTexture.hxx>
#include <movri/core/X3DTexturing_TextureProperties.hxx>
#include <movri/core/X3DTexturing_TextureTransform.hxx>

#include <Graphic3d_TextureParams.hxx>
#include <TCollection_AsciiString.hxx>

namespace movri {
namespace internal {

bool X3DAIS_TextureConverter::VisitEnter (const X3DTexturing_ImageTexture& theNode)
{
    // The first texture is kept. Returning false, by the usual visitor convention, also keeps the
    // walk out of this node's children, whose properties would otherwise be applied to the earlier
    // texture.
    if (!myTexture.IsNull()) {
        return false;
    }
    const TCollection_AsciiString aFileName (theNode.Url().c_str());
    if (aFileName.IsEmpty()) {
        return false;
    }
    // Nothing here checks that the file exists, so a non-null texture does not prove that an image
    // can be loaded.
    myTexture = new Graphic3d_Texture2Dmanual (aFileName);
    myTexture->GetParams()->SetRepeat (theNode.Repeat());
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    // The message is put together only if the logger would take it at this level.
    if (aLogger.CanAccept (1)) {
        Base_LoggerMessageBuffer aBuffer;
        aBuffer << "Loading texture from file: " << theNode.Url();
        aLogger.ForcedLog (1, Base_LoggerMessageConverter::Convert (aBuffer),
                           X3DAIS_LogLocation (__PRETTY_FUNCTION__, 158));
    }
    return true;
}

bool X3DAIS_TextureConverter::VisitEnter (const X3DTexturing_PixelTexture& theNode)
{
    if (!myTexture.IsNull() || theNode.Width() == 0 || theNode.Height() == 0 || theNode.Pixels().IsNull()) {
        return false;
    }
    const int aComponents = theNode.NumberOfComponents();
    // Only three and four components map to the formats used below. One or two components leave
    // the texture null, and the visit goes on without an error.
    if (aComponents != 3 && aComponents != 4) {
        return true;
    }
    Handle(X3DAIS_PixMap) anImage = new X3DAIS_PixMap();
    if (!anImage->Wrap (aComponents == 3 ? Image_Format_RGB : Image_Format_RGBA, theNode.Pixels(),
                        static_cast<Standard_Size> (theNode.Width()), static_cast<Standard_Size> (theNode.Height()))) {
        return true;
    }
    myTexture = new Graphic3d_Texture2Dmanual (anImage);
    myTexture->GetParams()->SetRepeat (theNode.Repeat());
    return true;
}

bool X3DAIS_TextureConverter::VisitEnter (const X3DTexturing_MultiTexture& theNode)
{
    const X3DTexturing_MultiTexture::TextureList& aTextures = theNode.Textures();
    if (!aTextures.empty() && !aTextures.front().IsNull()) {
        // The entry is visited with this same visitor, so its texture and any properties below it
        // end up in myTexture.
        aTextures.front()->Accept (*this);
    }
    // False keeps the walk from visiting the entries a second time or reaching those after the
    // first.
    return false;
}

bool X3DAIS_TextureConverter::VisitEnter (const X3DTexturing_TextureProperties& theNode)
{
    if (myTexture.IsNull()) {
        return true;
    }
    myTexture->SetMipMaps (theNode.GenerateMipMaps());
    const Handle(Graphic3d_TextureParams)& aParams = myTexture->GetParams();
    const int aBoundary = theNode.BoundaryModeS();
    // This replaces the repeat flag taken from the texture node. There is a single flag for both
    // directions, so the S mode decides for both, and mirrored repeat becomes plain repeat.
    aParams->SetRepeat (aBoundary == X3DTexturing_BM_MirroredRepeat || aBoundary == X3DTexturing_BM_Repeat);
    Graphic3d_TypeOfTextureFilter aFilter = Graphic3d_TOTF_NEAREST;
    if (theNode.MagnificationFilter() != X3DTexturing_TF_NearestPixel) {
        aFilter = Graphic3d_TOTF_TRILINEAR;
    }
    // One filter has to serve both directions, and these two minification modes override the
    // choice made from magnification. For example, nearest magnification with AvgPixel gives
    // bilinear, while nearest with any mode not listed here stays nearest.
    if (theNode.MinificationFilter() == X3DTexturing_TF_AvgPixel) {
        aFilter = Graphic3d_TOTF_BILINEAR;
    } else if (theNode.MinificationFilter() == X3DTexturing_TF_AvgMipmap) {
        aFilter = Graphic3d_TOTF_TRILINEAR;
    }
    aParams->SetFilter (aFilter);
    return true;
}

bool X3DAIS_TextureConverter::VisitEnter (const X3DTexturing_TextureTransform& theNode)
{
    if (myTexture.IsNull()) {
        return true;
    }
    const Handle(Graphic3d_TextureParams)& aParams = myTexture->GetParams();
    aParams->SetRotation (theNode.Rotation());
    aParams->SetTranslation (Graphic3d_Vec2 (static_cast<float> (theNode.Translation().X()),
                                             static_cast<float> (theNode.Translation().Y())));
    aParams->SetScale (Graphic3d_Vec2 (static_cast<float> (theNode.Scale().X()),
                                       static_cast<float> (theNode.Scale().Y())));
    return true;
}

}
}
