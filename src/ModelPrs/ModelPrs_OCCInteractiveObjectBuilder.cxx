/*
 * Turns a geometry and an appearance into one displayable AIS object. A visitor picks a builder
 * for the geometry's kind, and the entry point then runs three steps on it: store the appearance
 * and make a fresh drawer, create the object, apply the drawer. The steps share their state
 * through the base class, so their order is fixed. Several builders hold only references to the
 * geometry and must not outlive it. A kind that finds nothing to show leaves the object handle
 * null, and that null is the result.
 */
#include "ModelPrs_OCCInteractiveObjectBuilder.hxx"

#include "DrawingLabelSetBuilderProvider.hxx"
#include "ModelPrs_OCCDimensionBuilder.hxx"

#include <movri/ModelPrs_AppearanceHelper.hxx>
#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryVisitor.hxx>
#include <movri/ModelPrs_OCCBRepRepresentationInteractiveObject.hxx>
#include <movri/ModelPrs_Measurement.hxx>
#include <movri/ModelPrs_OCCDrawingInteractiveObject.hxx>
#include <movri/ModelPrs_OCCLabelInteractiveObject.hxx>
#include <movri/ModelPrs_PMIHelper.hxx>
#include <movri/X3DAIS_Helper.hxx>
#include <movri/X3DAIS_InteractiveObjectFactory.hxx>

#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_DrawingAngularDimension.hxx>
#include <movri/core/ModelData_DrawingArcLengthDimension.hxx>
#include <movri/core/ModelData_DrawingDiametricDimension.hxx>
#include <movri/core/ModelData_DrawingLinearDimension.hxx>
#include <movri/core/ModelData_DrawingRadialDimension.hxx>
#include <movri/core/ModelData_DrawingText.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_PolyShapeList.hxx>
#include <movri/core/ModelData_PolyVertexSet.hxx>
#include <movri/core/X3DCore_X3DNode.hxx>
#include <movri/core/X3DExp_PolyShapeConverter.hxx>

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <cmath>
#include <memory>

namespace movri {
namespace internal {

namespace {

//! Texts and dimensions are shown as labels, the other drawing elements as drawing objects.
bool IsLabeledDrawingElement (const ModelData_DrawingElement& theElement)
{
    // Type ids are compared for equality, with no walk up a class hierarchy. A new labelled
    // element type has to be added here, or it is built as a plain drawing object.
    const ModelData_TypeId aType = theElement.TypeId();
    return aType == ModelData_DrawingText::GetTypeId() || aType == ModelData_DrawingLinearDimension::GetTypeId()
        || aType == ModelData_DrawingRadialDimension::GetTypeId() || aType == ModelData_DrawingDiametricDimension::GetTypeId()
        || aType == ModelData_DrawingAngularDimension::GetTypeId() || aType == ModelData_DrawingArcLengthDimension::GetTypeId();
}

//! The label set of a drawing element on the plane z = 0, built in the builders' order of steps.
ModelPrs_LabelSet DrawingLabelSet (const ModelData_DrawingElement& theElement)
{
    // The early returns below hand back this set while it is still empty, which the caller turns
    // into no object at all.
    ModelPrs_LabelSet aSet;
    if (theElement.IsNull()) {
        return aSet;
    }
    // The coefficients read as 0*x + 0*y + 1*z + 0 = 0, so the normal points along +Z.
    const ModelData_Plane aPlane (0., 0., 1., 0.);
    DrawingLabelSetBuilderProvider aProvider;
    theElement.Accept (aProvider);
    const std::shared_ptr<DrawingLabelSetBuilder> aBuilder = aProvider.Builder();
    // The visit may leave the provider without a builder; such an element has no label set.
    if (!aBuilder) {
        return aSet;
    }
    // The label has to be built first, because the line and triangle steps receive it through this
    // cache. They also run when no label came out, with the cache as constructed.
    LabelTextBoxCache aCache;
    if (const std::shared_ptr<ModelPrs_LabelData> aLabel = aBuilder->BuildLabelData (aPlane)) {
        aSet.labels.push_back (aLabel);
        aCache.label = aLabel;
    }
    const ModelData_PolyLineSet aLines = aBuilder->BuildPolyLines (aPlane, aCache);
    if (!aLines.IsNull()) {
        aSet.polyLines.AddPolyLines (aLines);
    }
    const ModelData_IndexedTriangleSet aTriangles = aBuilder->BuildTriangles (aPlane, aCache);
    if (!aTriangles.IsNull()) {
        aSet.triangles = aTriangles;
    }
    return aSet;
}

//! One builder per geometry kind; SetAppearance, Build, ApplyAttributes in this order.
class InteractiveObjectBuilder
{
public:
    virtual ~InteractiveObjectBuilder() = default;

    // Gives each build its own new drawer, so settings made for one object do not reach another.
    // Overrides call this version before they touch the drawer, which is null until then.
    virtual void SetAppearance (const ModelData_Appearance& theAppearance)
    {
        myAppearance = theAppearance;
        myDrawer = new Prs3d_Drawer();
        // With auto triangulation on, OCCT would mesh a shape while computing its presentation.
        // Switched off, display relies on the triangulation that is already there.
        myDrawer->SetAutoTriangulation (false);
    }
    // Both later steps are empty by default, so a kind overrides just what it needs. Drawing and
    // label objects, for instance, take their appearance inside Build and have no attribute step.
    virtual void Build() {}
    virtual void ApplyAttributes() {}

    // Null until Build has made something. The reference points into the builder, so copy the
    // handle before the builder goes away.
    const Handle(AIS_InteractiveObject)& Object() const { return myObject; }

protected:
    ModelData_Appearance          myAppearance;
    Handle(Prs3d_Drawer)          myDrawer;
    Handle(AIS_InteractiveObject) myObject;
};

//! A drawing object of a curve set, contour, point set or hatch, in the node's appearance.
class DrawingInteractiveObjectBuilder : public InteractiveObjectBuilder
{
public:
    explicit DrawingInteractiveObjectBuilder (const ModelData_DrawingElement& theElement) : myElement (theElement) {}

    void Build() override
    {
        Handle(ModelPrs_OCCDrawingInteractiveObject) aDrawing = new ModelPrs_OCCDrawingInteractiveObject (myElement);
        // Hatches get their pattern texture on this aspect.
        aDrawing->Attributes()->ShadingAspect()->Aspect()->SetTextureMapOn();
        // The object takes the appearance directly here, which is why this kind has no
        // ApplyAttributes override.
        aDrawing->SetAppearance (myAppearance);
        myObject = aDrawing;
    }

private:
    // A reference, not a copy: the element must stay alive until Build has run.
    const ModelData_DrawingElement& myElement;
};

//! A label object of a drawing text's or dimension's label set, in the node's
//! appearance; nothing for an empty set or an element without labels.
class DrawingLabeledInteractiveObjectBuilder : public InteractiveObjectBuilder
{
public:
    explicit DrawingLabeledInteractiveObjectBuilder (const ModelData_DrawingElement& theElement) : myElement (theElement) {}

    void Build() override
    {
        const ModelPrs_LabelSet aSet = DrawingLabelSet (myElement);
        if (!aSet.IsEmpty()) {
            Handle(ModelPrs_OCCLabelInteractiveObject) aLabel = new ModelPrs_OCCLabelInteractiveObject (aSet);
            aLabel->SetAppearance (myAppearance);
            myObject = aLabel;
        }
    }

private:
    const ModelData_DrawingElement& myElement;
};

//! A label object of the element's label set, in the node's appearance; nothing for an empty set.
class PMIInteractiveObjectBuilder : public InteractiveObjectBuilder
{
public:
    explicit PMIInteractiveObjectBuilder (const ModelData_PMIGraphicalElement& theElement) : myElement (theElement) {}

    void Build() override
    {
        // Same path as for drawing labels, except that the set comes from the PMI helper and not
        // from a visited label set builder.
        const ModelPrs_LabelSet aSet = ModelPrs_PMIHelper::CreateLabelSet (myElement);
        if (!aSet.IsEmpty()) {
            Handle(ModelPrs_OCCLabelInteractiveObject) aLabel = new ModelPrs_OCCLabelInteractiveObject (aSet);
            aLabel->SetAppearance (myAppearance);
            myObject = aLabel;
        }
    }

private:
    const ModelData_PMIGraphicalElement& myElement;
};

// Builds a dimension first and styles it in a separate step. The typed handle is kept beside the
// base class's one, because styling needs a PrsDim_Dimension while Object() hands out the general
// AIS type.
class DimensionInteractiveObjectBuilder : public InteractiveObjectBuilder
{
public:
    explicit DimensionInteractiveObjectBuilder (const ModelPrs_Measurement& theMeasurement) : myMeasurement (theMeasurement) {}

    void Build() override
    {
        myDimension = ModelPrs_OCCDimensionBuilder::Build (myMeasurement);
        myObject = myDimension;
    }
    void ApplyAttributes() override
    {
        // A measurement that yields no dimension leaves the handle null; there is then nothing to
        // style and Object() stays null too.
        if (!myDimension.IsNull()) {
            ModelPrs_OCCDimensionBuilder::ApplyAttributes (myDimension, myDrawer, myAppearance, myMeasurement);
        }
    }

private:
    Handle(PrsDim_Dimension) myDimension;
    // Held by value, unlike the references kept by the other builders.
    ModelPrs_Measurement     myMeasurement;
};

// Shared steps for geometry shown through an X3D node. Derived classes fill myNode in their
// SetAppearance, before Build reads it; if they leave it null, no object is created.
class PolyInteractiveObjectBuilder : public InteractiveObjectBuilder
{
public:
    void SetAppearance (const ModelData_Appearance& theAppearance) override
    {
        // The order counts: the base call creates the drawer, Setup prepares it, and the
        // appearance is applied last so that it has the final word.
        InteractiveObjectBuilder::SetAppearance (theAppearance);
        X3DAIS_Helper::Setup (myDrawer);
        ModelPrs_AppearanceHelper::ApplyToDrawer (myAppearance, myDrawer);
    }
    void Build() override
    {
        if (!myNode.IsNull()) {
            // The finished drawer is handed over at creation, so no ApplyAttributes step follows.
            myObject = X3DAIS_InteractiveObjectFactory::Create (myNode, myDrawer);
        }
    }

protected:
    Handle(X3DCore_X3DNode) myNode;
};

class PolyRepInteractiveObjectBuilder : public PolyInteractiveObjectBuilder
{
public:
    explicit PolyRepInteractiveObjectBuilder (const ModelData_PolyRepresentation& theRepresentation) : myRepresentation (theRepresentation) {}

    void SetAppearance (const ModelData_Appearance& theAppearance) override
    {
        PolyInteractiveObjectBuilder::SetAppearance (theAppearance);
        const ModelData_PolyShapeList& aShapes = myRepresentation.Get();
        // A null shape list leaves myNode null, and the inherited Build then makes nothing.
        if (!aShapes.IsNull()) {
            myNode = X3DExp_PolyShapeConverter::Node (aShapes);
        }
    }

private:
    const ModelData_PolyRepresentation& myRepresentation;
};

// Differs from the representation builder only in its source: one vertex set is converted instead
// of a whole shape list.
class PolyShapeInteractiveObjectBuilder : public PolyInteractiveObjectBuilder
{
public:
    explicit PolyShapeInteractiveObjectBuilder (const ModelData_PolyVertexSet& theVertexSet) : myVertexSet (theVertexSet) {}

    void SetAppearance (const ModelData_Appearance& theAppearance) override
    {
        PolyInteractiveObjectBuilder::SetAppearance (theAppearance);
        if (!myVertexSet.IsNull()) {
            myNode = X3DExp_PolyShapeConverter::Node (myVertexSet);
        }
    }

private:
    const ModelData_PolyVertexSet& myVertexSet;
};

// Drawer handling common to B-Rep objects. The appearance is not applied to the drawer here;
// derived classes pass it to the object's constructor in Build, and the drawer prepared by Setup
// is attached afterwards.
class BRepInteractiveObjectBuilder : public InteractiveObjectBuilder
{
public:
    void SetAppearance (const ModelData_Appearance& theAppearance) override
    {
        InteractiveObjectBuilder::SetAppearance (theAppearance);
        ModelPrs_AppearanceHelper::Setup (myDrawer);
    }
    void ApplyAttributes() override
    {
        // Attaching the drawer needs an existing object, so this cannot move ahead of Build.
        if (!myObject.IsNull()) {
            myObject->SetAttributes (myDrawer);
        }
    }
};

// Creates its object whatever the representation holds, without the null test that the poly kinds
// make.
class BRepRepInteractiveObjectBuilder : public BRepInteractiveObjectBuilder
{
public:
    explicit BRepRepInteractiveObjectBuilder (const ModelData_BRepRepresentation& theRepresentation) : myRepresentation (theRepresentation) {}

    void Build() override
    {
        myObject = new ModelPrs_OCCBRepRepresentationInteractiveObject (myRepresentation, myAppearance);
    }

protected:
    const ModelData_BRepRepresentation& myRepresentation;
};

// Replaces the parent's Build instead of extending it, so one object is made, and that one also
// knows the body.
class BodyInteractiveObjectBuilder : public BRepRepInteractiveObjectBuilder
{
public:
    BodyInteractiveObjectBuilder (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRepresentation)
        : BRepRepInteractiveObjectBuilder (theRepresentation), myBody (theBody) {}

    void Build() override
    {
        myObject = new ModelPrs_OCCBRepRepresentationInteractiveObject (myBody, myRepresentation, myAppearance);
    }

private:
    const ModelData_Body& myBody;
};

//! Chooses the builder of a geometry's kind.
class GeometryVisitor : public ModelPrs_GeometryVisitor
{
public:
    void Visit (const ModelData_DrawingElement& theElement) override
    {
        // Drawing elements are the one kind split over two builders: a radial dimension, for
        // example, becomes a label object, while a type outside the label list becomes a drawing
        // object.
        if (IsLabeledDrawingElement (theElement)) {
            myBuilder = std::make_shared<DrawingLabeledInteractiveObjectBuilder> (theElement);
        } else {
            myBuilder = std::make_shared<DrawingInteractiveObjectBuilder> (theElement);
        }
    }
    void Visit (const ModelData_PMIGraphicalElement& theElement) override
    {
        myBuilder = std::make_shared<PMIInteractiveObjectBuilder> (theElement);
    }
    void Visit (const ModelPrs_Measurement& theMeasurement) override
    {
        myBuilder = std::make_shared<DimensionInteractiveObjectBuilder> (theMeasurement);
    }
    void Visit (const ModelData_PolyRepresentation& theRepresentation) override
    {
        myBuilder = std::make_shared<PolyRepInteractiveObjectBuilder> (theRepresentation);
    }
    void Visit (const ModelData_PolyVertexSet& theVertexSet) override
    {
        myBuilder = std::make_shared<PolyShapeInteractiveObjectBuilder> (theVertexSet);
    }
    void Visit (const ModelData_BRepRepresentation& theRepresentation) override
    {
        myBuilder = std::make_shared<BRepRepInteractiveObjectBuilder> (theRepresentation);
    }
    void Visit (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRepresentation) override
    {
        myBuilder = std::make_shared<BodyInteractiveObjectBuilder> (theBody, theRepresentation);
    }

    // Empty when no Visit overload has run, as for a null geometry.
    const std::shared_ptr<InteractiveObjectBuilder>& Builder() const { return myBuilder; }

private:
    // Each visit replaces the builder, so the visitor serves one geometry at a time.
    std::shared_ptr<InteractiveObjectBuilder> myBuilder;
};

}

Handle(AIS_InteractiveObject) ModelPrs_OCCInteractiveObjectBuilder::Build (const ModelPrs_Geometry& theGeometry,
                                                                           const ModelData_Appearance& theAppearance)
{
    GeometryVisitor aVisitor;
    theGeometry.Accept (aVisitor);
    // A reference into aVisitor, which lives to the end of this function. The builder in turn
    // refers to data reached through theGeometry, so neither may be kept beyond the call.
    const std::shared_ptr<InteractiveObjectBuilder>& aBuilder = aVisitor.Builder();
    if (!aBuilder) {
        return Handle(AIS_InteractiveObject)();
    }
    aBuilder->SetAppearance (theAppearance);
    aBuilder->Build();
    aBuilder->ApplyAttributes();
    return aBuilder->Object();
}

gp_Pnt ModelPrs_OCCInteractiveObjectBuilder::DistancePlaneThirdPoint (const gp_Pnt& theP1, const gp_Pnt& theP2)
{
    return ModelPrs_OCCDimensionBuilder::ThirdPoint (theP1, theP2);
}

std::string ModelPrs_OCCInteractiveObjectBuilder::ValueFormat (double theValue)
{
    return ModelPrs_OCCDimensionBuilder::ValueFormat (theValue);
}

}
}
