/*
 * Meshes a text into triangle sets and measures its 2D box, both with the cached factory for the
 * given font properties. Meshing builds the text as a shape and triangulates it face by face;
 * measuring asks the font directly and builds no shape. Both work about the text's own origin and
 * leave the placement to the caller. If no factory is available, the list or box comes back empty.
 */
#include <movri/VisAlgo_TextUtils.hxx>

#include <movri/Font_FontProperties.hxx>
#include <movri/TextAlgo_Text.hxx>
#include <movri/TextAlgo_TextShapeFactory.hxx>

#include <ModelPrs/ModelPrs_FontRegistration.hxx>

#include <movri/core/Base_AnalyticsCollector.hxx>
#include <movri/core/ModelAlgo_BRepMesher.hxx>
#include <movri/core/ModelData_Body.hxx>

#include <Font_Rect.hxx>
#include <NCollection_String.hxx>

#include <mutex>

namespace movri {
namespace internal {

ModelData_PolyShapeList VisAlgo_TextUtils::ConvertTextToITS (const Base_UTF16String&                     theText,
                                                             const Font_FontProperties&                  theProperties,
                                                             ModelData_TextProperties::JustificationType theJustification)
{
    ModelData_PolyShapeList aList (Base_PublicObject::initialized{});
    // The local shared pointer keeps the factory, and with it the builder and glyph maker, alive
    // during the call.
    const std::shared_ptr<TextAlgo_TextShapeFactory> aFactory = TextAlgo_Text::Instance().TextShapeFactory (theProperties);
    if (!aFactory) {
        return aList;
    }
    const ModelData_Shape aText = aFactory->Builder().Perform (aFactory->GlyphMaker(), theText, theJustification,
                                                               ModelData_Axis3Placement());
    ModelAlgo_BRepMesher aMesher;
    // Each face gives its own list entry, so a glyph with separate parts can add several.
    for (ModelData_Shape::Iterator anIt (aText, ModelData_ST_Face); anIt.HasNext();) {
        const ModelData_Shape aFace = anIt.Next();
        Base_AnalyticsCollector aScope;
        aList.Append (aMesher.Compute (ModelData_Body::Create (aFace)));
    }
    return aList;
}

ModelData_Box2d VisAlgo_TextUtils::ComputeBox (const Base_UTF16String&                     theText,
                                               const Font_FontProperties&                  theProperties,
                                               ModelData_TextProperties::JustificationType theJustification)
{
    const std::shared_ptr<TextAlgo_TextShapeFactory> aFactory = TextAlgo_Text::Instance().TextShapeFactory (theProperties);
    if (!aFactory) {
        return ModelData_Box2d();
    }
    const Handle(Font_BRepGlyphMaker)& aMaker = aFactory->GlyphMaker();
    if (aMaker.IsNull()) {
        return ModelData_Box2d();
    }
    const TextAlgo_Text::Alignment anAlignment = TextAlgo_Text::ConvertAlignment (theJustification);
    Font_Rect aRect;
    {
        // The glyph lock is taken before the font manager mutex, the same order as in
        // TextAlgo_BRepTextBuilder. Taking them the other way round here could deadlock with a
        // thread laying out text.
        ModelPrs_SpinLock::ScopedLock aGlyphLock (aMaker->GlyphLock());
        // A maker whose face a host released measures nothing (OCCT's glyph
        // loading crashes without a face) until a font is loaded again.
        if (!aMaker->Font()->IsValid()) {
            return ModelData_Box2d();
        }
        std::lock_guard<std::recursive_mutex> aFontLock (ModelPrs_FontRegistration::FontManagerMutex());
        aRect = aMaker->Font()->BoundingBox (NCollection_String (theText.ToUTF8().c_str()),
                                             anAlignment.first, anAlignment.second);
    }
    // Font units to model units about the origin, so the alignment's placement
    // of the block relative to the origin is kept.
    const double aScale = aMaker->Scale();
    ModelData_Box2d aBox;
    // With a scale of 0.5, a rectangle from (-10, 0) to (10, 8) gives the corners (-5, 0) and (5,
    // 4); a centred text stays centred on the origin.
    aBox.Add (ModelData_Point2d (aRect.Left * aScale, aRect.Bottom * aScale));
    aBox.Add (ModelData_Point2d (aRect.Right * aScale, aRect.Top * aScale));
    return aBox;
}

}
}
