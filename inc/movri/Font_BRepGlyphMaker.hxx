#ifndef _Font_BRepGlyphMaker_HeaderFile
#define _Font_BRepGlyphMaker_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/helpers/ModelPrs_SpinLock.hxx>

#include <movri/core/Base_Allocator.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Shape.hxx>
#include <movri/core/ModelData_Surface.hxx>
#include <movri/core/ModelData_Wire.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRep_Builder.hxx>
#include <Font_FTFont.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dConvert_CompCurveToBSplineCurve.hxx>
#include <GeomAbs_Shape.hxx>
#include <Standard_Transient.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <functional>
#include <unordered_map>
#include <vector>

class BRepBuilderAPI_MakeWire;
class Geom2d_Curve;
class Geom_Curve;
class TopoDS_Compound;
class TopoDS_Wire;

namespace movri {
namespace internal {

class Font_FontProperties;

//! Owns one outline font loaded at one size and turns its characters into
//! planar B-rep glyphs on the XOY plane, in model units, with the glyph's pen
//! origin at the coordinate origin: faces with holes for filled fonts, a
//! compound of wires for single-stroke fonts. Glyphs are cached per code
//! point until the face, the scale or the composite curve mode changes.
//!
//! Not safe for concurrent use: the operations take no lock and share the
//! working tools kept in the object. The library's own users (the text
//! builder and the text-box computation) share one maker per font request and
//! serialise through GlyphLock(); a host using such a maker takes the glyph
//! lock itself, or makes a maker of its own. Every font lookup and font file
//! load takes the process-wide font-manager lock.
class MOVRIVIEW_EXPORT Font_BRepGlyphMaker : public Standard_Transient
{
    DEFINE_STANDARD_RTTIEXT (Font_BRepGlyphMaker, Standard_Transient)

public:
    //! Point size and resolution every font is loaded with: 72 points at
    //! 4800 dots per inch, hinting off.
    static constexpr unsigned int FontPointSize  = 72;
    static constexpr unsigned int FontResolution = 4800;
    //! Tolerance of all glyph geometry.
    static constexpr double Precision = 1e-7;

    //! A maker without a loaded face; scale 1.0, empty cache.
    Font_BRepGlyphMaker();
    //! As the default constructor, then Init; the outcome is not reported.
    Font_BRepGlyphMaker (const Base_UTF16String& theFontPath, double theSize, int theFaceIndex);
    //! As the default constructor, then FindAndInit; the outcome is not reported.
    explicit Font_BRepGlyphMaker (const Font_FontProperties& theProperties);

    ~Font_BRepGlyphMaker() override;

    //! Loads face theFaceIndex of a font file for text of theSize model units.
    //! A size not above 100 x Precision (or not finite) is refused with no change.
    //! Otherwise the scale is set and the cache emptied, then the file loads;
    //! returns whether it did.
    bool Init (const Base_UTF16String& theFontPath, double theSize, int theFaceIndex);

    //! As Init, but finds the font by family name, aspect and strict level
    //! through OCCT's font manager.
    bool FindAndInit (const Font_FontProperties& theProperties);

    //! A new maker on which FindAndInit succeeded, or a null handle.
    static Handle(Font_BRepGlyphMaker) FindAndCreate (const Font_FontProperties& theProperties);

    //! In composite mode each contour becomes one edge on a C0 B-spline made of
    //! its pieces; otherwise one edge per piece. Changing it empties the cache.
    void SetCompositeCurveMode (bool theMode);
    bool CompositeCurveMode() const noexcept { return myIsCompositeCurveMode; }

    //! Releases the loaded face and empties the glyph cache; glyph requests then
    //! give null shapes until a load succeeds again.
    void ReleaseAndClearCache();

    //! Model units per font unit (pixel at the load resolution): size / 4800.
    double Scale() const noexcept { return myScale; }

    //! The glyph of one UTF-16 code unit; null when it has no glyph shape. A
    //! lone surrogate (half of a pair) gives a null shape: use the code-point
    //! overload for characters outside the Basic Multilingual Plane.
    ModelData_Shape MakeGlyph (const unsigned short& theCodeUnit);
    //! The glyph of one Unicode code point; null when it has no glyph shape.
    ModelData_Shape MakeGlyph (const char32_t& theCodePoint);

    //! The glyph of a code point into theShape (set to null first): from the
    //! cache, or built and cached. Returns whether theShape is not null. A
    //! character the font has no outline for (or a surrogate code point) gives
    //! false and is not cached; one whose contours give no face is cached as null.
    bool RenderGlyph (char32_t theCodePoint, ModelData_Shape& theShape);

    //! The lock the library's users of a shared maker take around its use.
    ModelPrs_SpinLock& GlyphLock() noexcept { return myGlyphLock; }

    //! The OCCT font object (never null; holds no face until a load succeeds).
    const Handle(Font_FTFont)& Font() const noexcept { return myFont; }

    //! Number of cached entries, null shapes included.
    std::size_t NumberOfCachedGlyphs() const noexcept { return myGlyphCache.size(); }

private:
    bool CheckAndPrepare (double theSize);
    bool ConvertCurveTo3d (const Handle(Geom2d_Curve)& theCurve, GeomAbs_Shape theContinuity,
                           Handle(Geom_Curve)& theCurve3d);
    void AddPiece (const Handle(Geom2d_Curve)& theCurve, double theLast, BRepBuilderAPI_MakeWire& theWireMaker);
    bool BuildContourWire (const void* theOutline, int theFirst, int theLast, bool theIsSingleStroke,
                           TopoDS_Wire& theWire);
    bool BuildGlyphFaces (const std::vector<ModelData_Wire, Base_Allocator<ModelData_Wire>>& theWires,
                          ModelData_Shape& theShape);

private:
    typedef std::unordered_map<char32_t, ModelData_Shape, std::hash<char32_t>, std::equal_to<char32_t>,
                               Base_Allocator<std::pair<const char32_t, ModelData_Shape>>> GlyphCache;

    Handle(Font_FTFont)                   myFont;
    ModelPrs_SpinLock                     myGlyphLock;
    GlyphCache                            myGlyphCache;
    ModelData_Surface                     myGlyphPlane;
    bool                                  myIsCompositeCurveMode;
    double                                myPrecision;
    double                                myScale;
    Adaptor3d_CurveOnSurface              myCurveOnSurface;
    Handle(Geom2dAdaptor_Curve)           myCurve2dAdaptor;
    Geom2dConvert_CompCurveToBSplineCurve myConcatenator;
    BRep_Builder                          myBuilder;
    TColgp_Array1OfPnt2d                  my3Poles;
    TColgp_Array1OfPnt2d                  my4Poles;
};

}
}

#endif
