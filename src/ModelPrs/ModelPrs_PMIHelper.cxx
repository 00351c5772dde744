/*
 * Turns one PMI graphical element into a label set of texts, polylines and one merged triangle
 * set. CreateLabelSet settles the plane, then passes the components to a LabelDataCollector:
 * symbols go to AddSymbol, the others through Accept to its Visit overloads. Outlines and symbols
 * are converted on the element's plane, while triangle sets are gathered as face sets with their
 * own placement worked into the coordinates. LabelSet merges those face sets, so it is called
 * after the last component.
 */
#include <movri/ModelPrs_PMIHelper.hxx>

#include <movri/core/ModelData_IndexedTriangleSetImpl.hxx>
#include <movri/core/ModelData_PMIConverterImpl.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>
#include <movri/core/ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <movri/core/ModelData_PMIOutlinedComponent.hxx>
#include <movri/core/ModelData_PMIPlane.hxx>
#include <movri/core/ModelData_PMISymbolComponent.hxx>
#include <movri/core/ModelData_PMISymbolComponentImpl.hxx>
#include <movri/core/ModelData_PMITextComponent.hxx>
#include <movri/core/ModelData_PMITriangulatedComponent.hxx>
#include <movri/core/X3DExp_IndexedFaceSetMerger.hxx>
#include <movri/core/X3DExp_PolyShapeConverter.hxx>
#include <movri/core/X3DRendering_Coordinate.hxx>
#include <movri/core/X3DRendering_Normal.hxx>

#include <ElSLib.hxx>
#include <Geom_Plane.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

namespace movri {
namespace internal {

namespace {

//! Justification of PMI texts: the text's bottom left corner lies on its origin.
constexpr ModelData_TextProperties::JustificationType THE_PMI_JUSTIFICATION = ModelData_TextProperties::BottomLeft;

//! The face set of a triangle set, with the set's own placement applied.
X3DExp_IndexedFaceSetMerger::FaceSetHandle FaceSetOf (const ModelData_IndexedTriangleSet& theTriangles)
{
    X3DExp_IndexedFaceSetMerger::FaceSetHandle aFaceSet = X3DExp_PolyShapeConverter::Convert (theTriangles);
    // The placement has to go into the coordinates because the merger later receives face sets
    // alone. A null face set or an identity placement returns early, with the coordinates
    // untouched.
    const gp_Trsf& aPlacement = theTriangles.TriangleSetImpl()->Transformation().ToOCC();
    if (aFaceSet.IsNull() || aPlacement.Form() == gp_Identity) {
        return aFaceSet;
    }
    // Point i is appended as entry i of the new array, so the face set's indices stay valid after
    // SetCoord.
    Handle(X3DRendering_Coordinate) aCoords = new X3DRendering_Coordinate();
    aCoords->Reserve (aFaceSet->NumberOfVertices());
    for (int i = 0; i < aFaceSet->NumberOfVertices(); ++i) {
        gp_XYZ aPoint = aFaceSet->Coord()->XYZ (i);
        aPlacement.Transforms (aPoint);
        aCoords->Append (aPoint);
    }
    aFaceSet->SetCoord (aCoords);
    if (!aFaceSet->Normal().IsNull()) {
        Handle(X3DRendering_Normal) aNormals = new X3DRendering_Normal();
        aNormals->Reserve (aFaceSet->Normal()->Size());
        for (int i = 0; i < aFaceSet->Normal()->Size(); ++i) {
            const NCollection_Vec3<float>& aN = aFaceSet->Normal()->Value (i);
            gp_Vec aVec (aN.x(), aN.y(), aN.z());
            // A gp_Vec takes the turn of the placement but not its translation, as a normal needs:
            // a shift by (10, 0, 0) moves the point (1, 2, 3) to (11, 2, 3) and leaves the normal
            // (0, 0, 1) as it is.
            aVec.Transform (aPlacement);
            aNormals->Append (NCollection_Vec3<float> (static_cast<float> (aVec.X()), static_cast<float> (aVec.Y()),
                                                       static_cast<float> (aVec.Z())));
        }
        aFaceSet->SetNormal (aNormals);
    }
    return aFaceSet;
}

//! Gathers the labels, lines and filled parts of one element's components.
class LabelDataCollector : public ModelData_PMIGraphicalElementComponentVisitor
{
public:
    // Both arguments are kept by address, so they must outlive the collector; CreateLabelSet holds
    // them as locals declared before it.
    LabelDataCollector (const gp_Pln& thePlane, const gp_Trsf& theTrsf)
        : myPlane (&thePlane), myTransformation (&theTrsf)
    {
    }

    void Visit (const ModelData_PMITriangulatedComponent& theComponent) override
    {
        AddTriangles (theComponent.TriangleSet());
    }

    void Visit (const ModelData_PMITextComponent& theComponent) override
    {
        // May be null for an unusable font size; the outline is added all the same.
        std::shared_ptr<ModelPrs_LabelData> aLabel = MakeLabel (theComponent.Text(), theComponent.TextOrigin(),
                                                                theComponent.TextDirection(), theComponent.FontSize());
        AddOutline (theComponent.Outline());
        if (aLabel) {
            myLabels.push_back (aLabel);
        }
    }

    void Visit (const ModelData_PMIOutlinedComponent& theComponent) override
    {
        AddOutline (theComponent.Outline());
    }

    //! A symbol: its lines, its filled parts and a label per text.
    void AddSymbol (const ModelData_PMISymbolComponentImpl& theSymbol)
    {
        if (theSymbol.SymbolType() == ModelData_PMISymbolComponent::None) {
            return;
        }
        const ModelData_PMIConverterImpl::PolyDataType aData = ModelData_PMIConverterImpl::Convert (
            theSymbol.SymbolType(), *myPlane, *myTransformation, theSymbol.Position(), theSymbol.Size());
        myPolyLines.AddPolyLines (aData.PolyLines);
        AddTriangles (aData.Triangles);
        for (const ModelData_PMIConverterImpl::TextType& aText : aData.Texts) {
            // Symbol texts run along the plane's X direction, (1, 0) in its 2D axes, whereas a
            // text component brings its own direction.
            std::shared_ptr<ModelPrs_LabelData> aLabel =
                MakeLabel (aText.Text.ToUTF16(), aText.Position, ModelData_Direction2d (1., 0.), static_cast<float> (aText.Size));
            if (aLabel) {
                myLabels.push_back (aLabel);
            }
        }
    }

    ModelPrs_LabelSet LabelSet() const
    {
        ModelData_IndexedTriangleSet aTriangles;
        // Merge is called just when there is a face set to merge; otherwise the label set gets a
        // default-constructed triangle set.
        if (!myFaceSets.empty()) {
            const X3DExp_IndexedFaceSetMerger::FaceSetHandle aMerged = X3DExp_IndexedFaceSetMerger::Merge (myFaceSets, true);
            aTriangles = ModelData_IndexedTriangleSet (new ModelData_IndexedTriangleSetImpl (*aMerged));
        }
        return ModelPrs_LabelSet (myLabels, myPolyLines, aTriangles);
    }

private:
    void AddTriangles (const ModelData_IndexedTriangleSet& theTriangles)
    {
        if (theTriangles.IsEmpty()) {
            return;
        }
        const X3DExp_IndexedFaceSetMerger::FaceSetHandle aFaceSet = FaceSetOf (theTriangles);
        // A conversion without a result is dropped here, so myFaceSets holds no null handle when
        // LabelSet merges it.
        if (!aFaceSet.IsNull()) {
            myFaceSets.push_back (aFaceSet);
        }
    }

    void AddOutline (const ModelData_Shape& theOutline)
    {
        if (!theOutline.IsNull()) {
            myPolyLines.AddPolyLines (ModelData_PMIConverterImpl::Convert (theOutline, *myPlane, *myTransformation));
        }
    }

    //! A label lying on the plane at a 2D origin along a 2D direction; none for
    //! a font size that cannot lay a text out (not positive and finite).
    std::shared_ptr<ModelPrs_LabelData> MakeLabel (const Base_UTF16String& theText, const ModelData_Point2d& theOrigin,
                                                   const ModelData_Direction2d& theDirection, float theFontSize) const
    {
        // Written as a negated comparison so that NaN is refused too, since NaN > 0 is false;
        // isfinite then refuses infinity. A size of 12 passes, while 0, -3, NaN and infinity give
        // no label.
        if (!(theFontSize > 0.f) || !std::isfinite (theFontSize)) {
            return std::shared_ptr<ModelPrs_LabelData>();
        }
        std::shared_ptr<ModelPrs_LabelData> aLabel = std::make_shared<ModelPrs_LabelData>();
        AddPMITextLabel (*aLabel, theText, theOrigin, theDirection, theFontSize);
        return aLabel;
    }

    //! Fills a label lying on the plane at a 2D origin along a 2D direction.
    void AddPMITextLabel (ModelPrs_LabelData& theLabel, const Base_UTF16String& theText, const ModelData_Point2d& theOrigin,
                          const ModelData_Direction2d& theDirection, float theFontSize) const
    {
        const gp_Ax3& aPosition = myPlane->Position();
        theLabel.transformation = ModelData_Transformation();
        theLabel.text = theText;
        // PlaneValue goes from the plane's location along its X and Y directions: on the default
        // plane the origin (3, 4) becomes (3, 4, 0), and on a plane located at (0, 0, 5) with the
        // same axes (3, 4, 5).
        theLabel.position = ModelData_Point (ElSLib::PlaneValue (theOrigin.X(), theOrigin.Y(), aPosition));
        theLabel.textProperties = ModelData_TextProperties (theFontSize, THE_PMI_JUSTIFICATION);
        theLabel.plane = ModelData_Plane (Handle(Geom_Plane) (new Geom_Plane (*myPlane)));
        // Weights the plane's two axes by the 2D components, so (0, 1) becomes the plane's Y
        // direction. The location plays no part, as this is a direction; gp_Dir then normalises
        // the result and raises an exception for a zero vector.
        const gp_XYZ aDirection = theDirection.X() * aPosition.XDirection().XYZ() + theDirection.Y() * aPosition.YDirection().XYZ();
        theLabel.textDirection = ModelData_Direction (gp_Dir (aDirection));
    }

    ModelPrs_LabelDataVector                 myLabels;
    ModelData_PolyLineSet                    myPolyLines;
    const gp_Pln*                            myPlane;
    const gp_Trsf*                           myTransformation;
    // Kept apart until LabelSet, so that one merge serves the whole element.
    X3DExp_IndexedFaceSetMerger::FaceSetList myFaceSets;
};

}

ModelPrs_LabelSet ModelPrs_PMIHelper::CreateLabelSet (const ModelData_PMIGraphicalElement& theElement)
{
    if (theElement.IsNull() || theElement.NumberOfComponents() == 0) {
        return ModelPrs_LabelSet();
    }
    const ModelData_PMIPlane aPMIPlane = theElement.Plane();
    const ModelData_Plane aCorePlane = aPMIPlane.IsNull() ? ModelData_Plane() : aPMIPlane.Plane();
    // Without a plane the default gp_Pln is used: the XY plane through the origin, with its normal
    // along +Z.
    const gp_Pln aPlane = aCorePlane.IsNull() ? gp_Pln() : aCorePlane.Pln();
    // Default-constructed, hence the identity: the conversions get a transformation argument that
    // moves nothing.
    const gp_Trsf aTransformation;

    LabelDataCollector aCollector (aPlane, aTransformation);
    for (ModelData_PMIGraphicalElement::ComponentIterator anIt (theElement); anIt.HasNext();) {
        const ModelData_PMIGraphicalElementComponent aComponent = anIt.Next();
        // Symbols are picked out before the visitor is used, because the collector overrides Visit
        // for triangulated, text and outlined components but not for symbols.
        if (const ModelData_PMISymbolComponentImpl* aSymbol = ModelData_PMISymbolComponent::SymbolImpl (aComponent)) {
            aCollector.AddSymbol (*aSymbol);
        } else {
            aComponent.Accept (aCollector);
        }
    }
    return aCollector.LabelSet();
}

}
}
