#include <movri/ModelPrs_OCCTextInteractiveObjectBuilder.hxx>

#include "BRepFontCache.hxx"
#include "LabelTextBoxCache.hxx"
#include "ModelPrs_FontRegistration.hxx"

#include <movri/ModelPrs_BRepRepresentationHelper.hxx>
#include <movri/ModelPrs_OCCHelper.hxx>
#include <movri/TextAlgo_Text.hxx>
#include <movri/core/Algo_Shape.hxx>
#include <movri/core/Base_String.hxx>
#include <movri/core/ModelAlgo_BRepMesher.hxx>
#include <movri/core/ModelAlgo_BRepMesherImpl.hxx>
#include <movri/core/ModelAlgo_BoundingBox.hxx>
#include <movri/core/ModelAlgo_TransformationApplier.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_ShapeType.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <BRep_Tool.hxx>
#include <Poly_Connect.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <mutex>

namespace movri {
namespace internal {

namespace {

//! Enlargement of the text box into the text's selection rectangle.
constexpr double THE_SELECTION_FACTOR = 1.1;
//! Display mode of text shapes: shaded faces from their triangulations.
constexpr int THE_TEXT_DISPLAY_MODE = 1;
//! What the triangulation test asks of a glyph face: faces and edges meshed.
constexpr int THE_MESH_CHECK = Algo_Shape::Faces | Algo_Shape::Edges;

//! Meshes the glyph faces that carry no mesh yet and gives every face normals.
//! Glyph faces are shared by every text of the font (OCCT keeps them per
//! character), so this runs under the font's mutex, and normals are made here
//! rather than by the first presentation that draws the face.
void MeshGlyphs (const ModelData_Shape& theShape)
{
    ModelAlgo_BRepMesher aMesher;
    for (ModelData_Shape::Iterator anIt (theShape, ModelData_ST_Face); anIt.HasNext();) {
        const ModelData_Shape aFace = anIt.Next();
        if (!Algo_Shape::ContainsTriangulation (aFace, THE_MESH_CHECK)) {
            aMesher.MesherImpl()->BuildTriangulation (ModelData_Body::Create (aFace));
        }
        const TopoDS_Face& anOCCFace = TopoDS::Face (aFace.ToOCC());
        TopLoc_Location aLocation;
        const Handle(Poly_Triangulation)& aTriangulation = BRep_Tool::Triangulation (anOCCFace, aLocation);
        if (!aTriangulation.IsNull() && !aTriangulation->HasNormals()) {
            Poly_Connect aConnect;
            StdPrs_ToolTriangulatedShape::ComputeNormals (anOCCFace, aTriangulation, aConnect);
        }
    }
}

}

ModelPrs_OCCTextInteractiveObjectBuilder::ModelPrs_OCCTextInteractiveObjectBuilder() : myComputed (false) {}

ModelPrs_OCCTextInteractiveObjectBuilder::~ModelPrs_OCCTextInteractiveObjectBuilder() = default;

bool ModelPrs_OCCTextInteractiveObjectBuilder::PrecomputeText (const std::shared_ptr<ModelPrs_LabelData>& theLabel)
{
    myComputed = true;
    if (!theLabel) {
        return false;
    }
    const ModelPrs_LabelData& aLabel = *theLabel;
    const Handle(StdPrs_BRepFont) aFont =
        BRepFontCache::Instance().FindOrCreate (Base_String (aLabel.fontName), aLabel.textProperties.FontSize());
    gp_Ax3 aFrame;
    if (aFont.IsNull() || !LabelFrame (aLabel, aFrame)) {
        return false;
    }
    const TextAlgo_Text::Alignment anAlignment = TextAlgo_Text::ConvertAlignment (aLabel.textProperties.Justification());

    ModelData_Shape aText;
    {
        // Held from layout through meshing: texts of one font are built one at a time.
        Standard_Mutex::Sentry aFontLock (aFont->Mutex());
        TopoDS_Shape aLayout;
        {
            // Layout may look for fallback fonts in OCCT's font manager.
            std::lock_guard<std::recursive_mutex> aManagerLock (ModelPrs_FontRegistration::FontManagerMutex());
            aLayout = myTextBuilder.Perform (*aFont, NCollection_String (aLabel.text.ToUTF8().c_str()), gp_Ax3(),
                                             anAlignment.first, anAlignment.second);
        }
        if (aLayout.IsNull()) {
            return false;
        }
        aText = ModelData_ShapeFactory::Create (aLayout);
        ModelPrs_OCCHelper::logged_try_run ("BuildTriangulation", [&aText]() { MeshGlyphs (aText); });
    }

    ModelData_Box aBox;
    ModelAlgo_BoundingBox::Compute (aText, ModelData_Transformation(), aBox);
    if (aBox.IsInfinite()) {
        return false;
    }
    LabelTextBoxCache aBoxCache;
    aBoxCache.label = theLabel;
    const ModelData_Box2d aTextBox = LabelTextBox (aBoxCache) * THE_SELECTION_FACTOR;
    if (aTextBox.IsInfinite()) {
        return false;
    }

    gp_Trsf aPlacement;
    aPlacement.SetTransformation (aFrame, gp_Ax3());
    NCollection_Array1<gp_Pnt> aRectangle (1, 4);
    aRectangle.SetValue (1, gp_Pnt (aTextBox.XMin(), aTextBox.YMin(), 0.).Transformed (aPlacement));
    aRectangle.SetValue (2, gp_Pnt (aTextBox.XMin(), aTextBox.YMax(), 0.).Transformed (aPlacement));
    aRectangle.SetValue (3, gp_Pnt (aTextBox.XMax(), aTextBox.YMax(), 0.).Transformed (aPlacement));
    aRectangle.SetValue (4, gp_Pnt (aTextBox.XMax(), aTextBox.YMin(), 0.).Transformed (aPlacement));
    myShapes.push_back (ModelAlgo_TransformationApplier::Transform (aText, ModelData_Transformation (aPlacement)));
    myRectangles.push_back (std::move (aRectangle));
    return true;
}

void ModelPrs_OCCTextInteractiveObjectBuilder::Compute (const Handle(Prs3d_Presentation)& thePrs,
                                                        const Handle(Prs3d_Drawer)& theDrawer) const
{
    if (thePrs.IsNull() || theDrawer.IsNull()) {
        return;
    }
    for (const ModelData_Shape& aShape : myShapes) {
        thePrs->NewGroup();
        ModelPrs_BRepRepresentationHelper::ComputeShape (aShape.ToOCC(), theDrawer, thePrs, THE_TEXT_DISPLAY_MODE);
    }
}

void ModelPrs_OCCTextInteractiveObjectBuilder::Clear()
{
    myComputed = false;
    myShapes.clear();
    myRectangles.clear();
}

}
}
