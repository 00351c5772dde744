#include <movri/TextAlgo_BRepTextBuilder.hxx>

#include <movri/Font_BRepGlyphMaker.hxx>
#include <movri/TextAlgo_Text.hxx>

#include <ModelPrs/ModelPrs_FontRegistration.hxx>

#include <movri/core/Algo_Shape.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/ModelAlgo_BRepMesher.hxx>
#include <movri/core/ModelAlgo_BRepMesherImpl.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>

#include <Font_TextFormatter.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

#include <mutex>

namespace movri {
namespace internal {

namespace {

//! What Algo_Shape::ContainsTriangulation checks of a glyph: faces and edges.
constexpr int MeshedFacesAndEdges = Algo_Shape::Faces | Algo_Shape::Edges;
static_assert (MeshedFacesAndEdges == 3, "faces and edges");

}

ModelData_Shape TextAlgo_BRepTextBuilder::Perform (const Handle(Font_BRepGlyphMaker)& theMaker,
                                                   const Handle(Font_TextFormatter)&  theFormatter,
                                                   const ModelData_Axis3Placement&    thePlacement)
{
    if (theMaker.IsNull() || theFormatter.IsNull()) {
        return ModelData_Shape();
    }
    ModelPrs_SpinLock::ScopedLock aGlyphLock (theMaker->GlyphLock());
    TopoDS_Compound aCompound;
    myBuilder.MakeCompound (aCompound);
    const double aScale = theMaker->Scale();
    for (Font_TextFormatter::Iterator anIter (*theFormatter, Font_TextFormatter::IterationFilter_ExcludeInvisible);
         anIter.More(); anIter.Next()) {
        const NCollection_Vec2<Standard_ShortReal>& aCorner = theFormatter->BottomLeft (anIter.SymbolPosition());
        // The formatter decoded the text into code points: a character outside
        // the Basic Multilingual Plane is one glyph.
        ModelData_Shape aGlyph;
        theMaker->RenderGlyph (static_cast<char32_t> (anIter.Symbol()), aGlyph);
        if (aGlyph.IsNull()) {
            continue;
        }
        gp_Trsf aPen;
        aPen.SetTranslation (gp_Vec (aCorner.x() * aScale, aCorner.y() * aScale, 0.));
        myBuilder.Add (aCompound, aGlyph.ToOCC().Moved (TopLoc_Location (aPen)));
        if (!Algo_Shape::ContainsTriangulation (aGlyph, MeshedFacesAndEdges)) {
            // The triangulation lands in the cached glyph's topology, shared by
            // every later copy: each character is meshed once per maker.
            try {
                ModelAlgo_BRepMesher aMesher;
                aMesher.MesherImpl()->BuildTriangulation (ModelData_Body::Create (aGlyph));
            } catch (...) {
                MOVRI_LOG (4, "Something went wrong while meshing symbol.");
            }
        }
    }
    gp_Trsf aPlacement;
    aPlacement.SetTransformation (thePlacement.ToOCC(), gp_Ax3());
    return ModelData_ShapeFactory::Create (aCompound.Moved (TopLoc_Location (aPlacement)));
}

ModelData_Shape TextAlgo_BRepTextBuilder::Perform (const Handle(Font_BRepGlyphMaker)&          theMaker,
                                                   const Base_UTF16String&                     theText,
                                                   ModelData_TextProperties::JustificationType theJustification,
                                                   const ModelData_Axis3Placement&             thePlacement)
{
    if (theMaker.IsNull()) {
        return ModelData_Shape();
    }
    const TextAlgo_Text::Alignment anAlignment = TextAlgo_Text::ConvertAlignment (theJustification);
    Handle(Font_TextFormatter) aFormatter = new Font_TextFormatter();
    aFormatter->Reset();
    aFormatter->SetupAlignment (anAlignment.first, anAlignment.second);
    {
        ModelPrs_SpinLock::ScopedLock aGlyphLock (theMaker->GlyphLock());
        // OCCT's glyph loading crashes on a font object without a face: a
        // maker without one lays out nothing.
        if (theMaker->Font()->IsValid()) {
            // Advances of characters missing from the face may load a fallback font.
            std::lock_guard<std::recursive_mutex> aFontLock (ModelPrs_FontRegistration::FontManagerMutex());
            aFormatter->Append (NCollection_String (theText.ToUTF8().c_str()), *theMaker->Font());
        }
    }
    aFormatter->Format();
    return Perform (theMaker, aFormatter, thePlacement);
}

}
}
