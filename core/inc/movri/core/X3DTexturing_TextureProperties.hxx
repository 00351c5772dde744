/*
 * Describes how a 2D texture is sampled: how coordinates are treated at the borders in each
 * direction, which filters apply and whether mipmaps are wanted. Modes and filters are stored as
 * plain int, so the enums name the known codes without limiting what the setters take. Code that
 * reads the node therefore needs a fallback for values it does not know.
 */
#ifndef _X3DTexturing_TextureProperties_HeaderFile
#define _X3DTexturing_TextureProperties_HeaderFile

#include <movri/core/X3DCore_X3DNode.hxx>

namespace movri {

//! Boundary modes of texture coordinates.
enum X3DTexturing_BoundaryMode
{
    // Fields and accessors use int, so these numbers are what callers see: 4 from BoundaryModeS()
    // means repeat.
    X3DTexturing_BM_Clamp          = 0,
    X3DTexturing_BM_ClampToEdge    = 1,
    X3DTexturing_BM_ClampToBoundary = 2,
    X3DTexturing_BM_MirroredRepeat = 3,
    X3DTexturing_BM_Repeat         = 4
};

//! Texture filters (magnification and minification).
enum X3DTexturing_TextureFilter
{
    X3DTexturing_TF_Default      = 0,
    X3DTexturing_TF_Fastest      = 1,
    X3DTexturing_TF_Nicest       = 2,
    // The codes have gaps: 3 to 7 and 9 are unnamed, so a range test from 0 to 11 would let them
    // through.
    X3DTexturing_TF_NearestPixel = 8,
    X3DTexturing_TF_AvgMipmap    = 10,
    X3DTexturing_TF_AvgPixel     = 11
};

//! Sampling properties of a 2D texture. Defaults: boundary modes repeat,
//! both filters default, no mipmaps.
class MOVRICORE_EXPORT X3DTexturing_TextureProperties : public X3DCore_X3DNode
{
    DEFINE_STANDARD_RTTIEXT (X3DTexturing_TextureProperties, X3DCore_X3DNode)
public:
    X3DTexturing_TextureProperties() = default;
    ~X3DTexturing_TextureProperties() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    int BoundaryModeS() const { return myBoundaryModeS; }
    // Stored unchecked: a number outside X3DTexturing_BoundaryMode is kept and returned as it is.
    void SetBoundaryModeS (int theValue) { myBoundaryModeS = theValue; }
    int BoundaryModeT() const { return myBoundaryModeT; }
    void SetBoundaryModeT (int theValue) { myBoundaryModeT = theValue; }

    int MagnificationFilter() const { return myMagnificationFilter; }
    void SetMagnificationFilter (int theValue) { myMagnificationFilter = theValue; }
    int MinificationFilter() const { return myMinificationFilter; }
    void SetMinificationFilter (int theValue) { myMinificationFilter = theValue; }

    bool GenerateMipMaps() const { return myGenerateMipMaps; }
    void SetGenerateMipMaps (bool theValue) { myGenerateMipMaps = theValue; }

private:
    int  myBoundaryModeS = X3DTexturing_BM_Repeat;
    int  myBoundaryModeT = X3DTexturing_BM_Repeat;
    int  myMagnificationFilter = X3DTexturing_TF_Default;
    int  myMinificationFilter = X3DTexturing_TF_Default;
    bool myGenerateMipMaps = false;
};

}

#endif
