/*
 * Holds the parameters of a 2D texture coordinate transformation, whose defaults together leave
 * coordinates unchanged. Values are stored unchecked and no matrix is kept, so the code that
 * applies the node combines them itself.
 */
#ifndef _X3DTexturing_TextureTransform_HeaderFile
#define _X3DTexturing_TextureTransform_HeaderFile

#include <movri/core/X3DTexturing_X3DTextureTransformNode.hxx>

#include <gp_XY.hxx>

namespace movri {

//! 2D transformation of texture coordinates: rotation (degrees, 0 by
//! default), scale (1, 1), translation (0, 0) and centre (0, 0).
class MOVRICORE_EXPORT X3DTexturing_TextureTransform : public X3DTexturing_X3DTextureTransformNode
{
    DEFINE_STANDARD_RTTIEXT (X3DTexturing_TextureTransform, X3DTexturing_X3DTextureTransformNode)
public:
    X3DTexturing_TextureTransform() = default;
    ~X3DTexturing_TextureTransform() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    float Rotation() const { return myRotation; }
    void SetRotation (float theValue) { myRotation = theValue; }

    // Returns a reference to the member, so a later SetScale changes what the caller sees; copy
    // the value to keep it.
    const gp_XY& Scale() const { return myScale; }
    void SetScale (const gp_XY& theValue) { myScale = theValue; }

    const gp_XY& Translation() const { return myTranslation; }
    void SetTranslation (const gp_XY& theValue) { myTranslation = theValue; }

    const gp_XY& Center() const { return myCenter; }
    void SetCenter (const gp_XY& theValue) { myCenter = theValue; }

private:
    float myRotation = 0.0f;
    // Starts at 1 in both directions, as a scale of 0 would collapse all coordinates into one
    // point.
    gp_XY myScale = gp_XY (1.0, 1.0);
    gp_XY myTranslation = gp_XY (0.0, 0.0);
    gp_XY myCenter = gp_XY (0.0, 0.0);
};

}

#endif
