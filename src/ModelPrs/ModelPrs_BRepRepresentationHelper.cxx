/*
 * Turns B-rep shapes into presentation primitives, one batch per distinct appearance. Sorting
 * walks a body and gathers its sub-shapes into compounds keyed by effective appearance. Each
 * compound then goes through ComputeAppearanceGroup, which loads the appearance into the drawer,
 * and ComputeShape, which adds triangles, loose edges, isolines and boundaries. The drawer is
 * working state shared by these steps, so batches that use it must be built one after another.
 * Separate helpers set line widths and strip triangulations from a model.
 */
#include <movri/ModelPrs_BRepRepresentationHelper.hxx>

#include <movri/DrawerAspectsSaver.hxx>
#include <movri/ModelPrs_AppearanceHelper.hxx>
#include <movri/core/Base_OCCPolyTriangulationAdaptor.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_BRepRepresentationImpl.hxx>
#include <movri/core/ModelData_ColorObject.hxx>
#include <movri/core/ModelData_ConfigurationManager.hxx>
#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_MaterialObject.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_SceneGraphElement.hxx>
#include <movri/core/ModelData_SceneGraphElementUniqueVisitor.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BRepTools.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Poly_Connect.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <StdPrs_WFShape.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <limits>
#include <vector>

namespace movri {
namespace internal {

// ---------------------------------------------------------------------------
// Sorting by appearance
// ---------------------------------------------------------------------------

namespace {

void AddToMap (ModelPrs_BRepRepresentationHelper::AppearanceMap& theMap,
               const ModelData_Appearance& theAppearance,
               const TopoDS_Shape& theShape)
{
    BRep_Builder aBuilder;
    // Looking up a new appearance inserts a null shape. The reference points into the map, so
    // assigning the new compound below fills that entry, and later shapes with an equal appearance
    // join it.
    TopoDS_Shape& aCompound = theMap[theAppearance];
    if (aCompound.IsNull()) {
        TopoDS_Compound aNew;
        aBuilder.MakeCompound (aNew);
        aCompound = aNew;
    }
    aBuilder.Add (aCompound, theShape);
}

// Leaves are kept whole by SortShape. A wire is not a leaf, so it is taken apart into its edges
// like a shell into its faces.
bool IsLeaf (const TopoDS_Shape& theShape)
{
    const TopAbs_ShapeEnum aType = theShape.ShapeType();
    return aType == TopAbs_FACE || aType == TopAbs_EDGE || aType == TopAbs_VERTEX;
}

// Lays the shape's own appearance over the inherited one. theIsChanged tells whether the result
// really differs: an own appearance that adds nothing new leaves the shape in its parent's batch.
ModelData_Appearance EffectiveAppearance (const TopoDS_Shape& theShape,
                                          const ModelData_Appearance& theParentAppearance,
                                          const ModelData_BRepRepresentation& theRepresentation,
                                          bool& theIsChanged)
{
    ModelData_Appearance anEffective = theParentAppearance;
    const ModelData_Appearance anOwn = theRepresentation.Appearance (theShape);
    theIsChanged = false;
    if (!anOwn.IsNull()) {
        anEffective.CopyAndOverrideWith (anOwn);
        theIsChanged = anEffective != theParentAppearance;
    }
    return anEffective;
}

}

// Returns true when the shape went into the map here; false leaves theOutShape, if not null, for
// the caller to collect. For a grey box with one red face, the red face is stored under red and
// returns true. The shell hands up a compound of the other five faces, and the solid, being the
// top, stores them under grey.
bool ModelPrs_BRepRepresentationHelper::SortShape (const TopoDS_Shape& theShape,
                                                   const ModelData_Appearance& theParentAppearance,
                                                   const ModelData_BRepRepresentation& theRepresentation,
                                                   AppearanceMap& theMap,
                                                   TopoDS_Shape& theOutShape,
                                                   bool theIsTop)
{
    bool anIsChanged = false;
    const ModelData_Appearance anEffective =
        EffectiveAppearance (theShape, theParentAppearance, theRepresentation, anIsChanged);

    const bool anIsLeaf = IsLeaf (theShape);
    theOutShape.Nullify();
    if (anIsLeaf) {
        // The leaf is handed on complete whatever its sub-shapes do. A face with one red edge is
        // still drawn whole, and that edge is stored once more under red.
        theOutShape = theShape;
        // Sub-shapes with an appearance of their own are stored on their own;
        // a leaf never collects its sub-shapes.
        for (TopoDS_Iterator anIt (theShape, Standard_True, Standard_True); anIt.More(); anIt.Next()) {
            TopoDS_Shape aSubOut;
            SortShape (anIt.Value(), anEffective, theRepresentation, theMap, aSubOut, false);
        }
    } else {
        TopoDS_Compound aCompound;
        BRep_Builder aBuilder;
        bool aHasCompound = false;
        // The two flags fold the parent's orientation and location into the sub-shapes. Without
        // them a face taken out of a moved or reversed body would appear in the wrong place or
        // facing the wrong way.
        for (TopoDS_Iterator anIt (theShape, Standard_True, Standard_True); anIt.More(); anIt.Next()) {
            TopoDS_Shape aSubOut;
            const bool anIsStored = SortShape (anIt.Value(), anEffective, theRepresentation, theMap, aSubOut, false);
            // A child already stored under its own appearance is left out; otherwise it would be
            // drawn a second time in the parent's look.
            if (!anIsStored && !aSubOut.IsNull()) {
                // The compound is made only for the first collected child. If all children were
                // stored on their own, theOutShape stays null and no empty batch enters the map.
                if (!aHasCompound) {
                    aBuilder.MakeCompound (aCompound);
                    aHasCompound = true;
                }
                aBuilder.Add (aCompound, aSubOut);
            }
        }
        if (aHasCompound) {
            theOutShape = aCompound;
        }
    }

    // The top shape has no caller that would collect it, so it is stored even when its appearance
    // did not change.
    if (!theOutShape.IsNull() && (anIsChanged || theIsTop)) {
        AddToMap (theMap, anEffective, theOutShape);
        return true;
    }
    return false;
}

// Sorts the bodies of a representation into one map, so bodies with equal appearances end up in
// the same compound. Null bodies are skipped, and an empty list leaves the map untouched.
void ModelPrs_BRepRepresentationHelper::Sort (const ModelData_BRepRepresentation& theRepresentation,
                                              const ModelData_Appearance& theAppearance,
                                              AppearanceMap& theMap)
{
    const ModelData_BodyList& aBodies = theRepresentation.Get();
    if (aBodies.IsNull() || aBodies.IsEmpty()) {
        return;
    }
    const bool aHasSubshapes = theRepresentation.HasSubshapes();
    for (const ModelData_Body& aBody : aBodies) {
        if (aBody.IsNull()) {
            continue;
        }
        if (aHasSubshapes) {
            // The body's own appearance is merged first and so becomes the parent appearance that
            // its sub-shapes inherit. An unset own appearance leaves the given one in force.
            ModelData_Appearance aBodyAppearance = theAppearance;
            const ModelData_Appearance anOwn = theRepresentation.Appearance (aBody);
            if (!anOwn.IsNull()) {
                aBodyAppearance.CopyAndOverrideWith (anOwn);
            }
            TopoDS_Shape anOut;
            SortShape (aBody.ToOCC(), aBodyAppearance, theRepresentation, theMap, anOut, true);
        } else {
            AddToMap (theMap, theAppearance, aBody.ToOCC());
        }
    }
}

void ModelPrs_BRepRepresentationHelper::Sort (const ModelData_BRepRepresentation& theRepresentation,
                                              const ModelData_Body& theBody,
                                              const ModelData_Appearance& theAppearance,
                                              AppearanceMap& theMap,
                                              bool thePriorityOfSubshapes)
{
    if (theBody.IsNull()) {
        return;
    }
    // Without priority for sub-shapes the given appearance covers the body as a whole, and
    // appearances stored for the body or its parts are not consulted.
    if (thePriorityOfSubshapes && theRepresentation.HasSubshapes()) {
        ModelData_Appearance aBodyAppearance = theAppearance;
        const ModelData_Appearance anOwn = theRepresentation.Appearance (theBody);
        if (!anOwn.IsNull()) {
            aBodyAppearance.CopyAndOverrideWith (anOwn);
        }
        TopoDS_Shape anOut;
        SortShape (theBody.ToOCC(), aBodyAppearance, theRepresentation, theMap, anOut, true);
    } else {
        AddToMap (theMap, theAppearance, theBody.ToOCC());
    }
}

// ---------------------------------------------------------------------------
// Presentation building
// ---------------------------------------------------------------------------

void ModelPrs_BRepRepresentationHelper::ComputeAppearanceGroup (const TopoDS_Shape& theShape,
                                                                const ModelData_Appearance& theAppearance,
                                                                const Handle(Prs3d_Drawer)& theDrawer,
                                                                const Handle(Graphic3d_Structure)& thePrs,
                                                                int theMode,
                                                                bool& theIsTransparent)
{
    // Has to come before ApplyToDrawer, since it must see the drawer before this batch's
    // appearance is written into it.
    DrawerAspectsSaver aSaver (theDrawer);
    ModelPrs_AppearanceHelper::ApplyToDrawer (theAppearance, theDrawer);
    if (!theAppearance.IsNull()) {
        const ModelData_MaterialObject aMaterial = theAppearance.Material();
        if (!aMaterial.IsNull()) {
            // The flag only ever turns on, so one transparent batch marks the whole presentation.
            // A material decides by its diffuse alpha; the generic colour counts only when there
            // is no material. An alpha of 0.9 counts as transparent, 0.97 does not.
            theIsTransparent = theIsTransparent || aMaterial.DiffuseColor().A() < 0.95f;
        } else {
            const ModelData_ColorObject aColor = theAppearance.GenericColor();
            theIsTransparent = theIsTransparent || (!aColor.IsNull() && aColor.Value().A() < 0.95f);
        }
    }
    // Drawing uses the triangulation that the faces already have. With this off ComputeShape does
    // not tessellate, and a face without triangles is shown by isolines.
    theDrawer->SetAutoTriangulation (Standard_False);
    ComputeShape (theShape, theDrawer, thePrs, theMode);
}

namespace {

// Opens a group for the body, sorts its sub-shapes by appearance and calls theBuild once per map
// entry. The group must exist first, because ComputeShape adds its triangles to the structure's
// current group.
void ComputeBodyGroups (const ModelData_Body& theBody,
                        const ModelData_BRepRepresentation& theRepresentation,
                        const ModelData_Appearance& theAppearance,
                        bool thePriorityOfSubshapes,
                        const std::function<void (const TopoDS_Shape&, const ModelData_Appearance&)>& theBuild,
                        const Handle(Graphic3d_Structure)& thePrs)
{
    const Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
    // Only a compound or a solid can be a solid body: the type of anything
    // else is known without exploring it.
    const TopoDS_Shape& aShape = theBody.ToOCC();
    // The shape enumeration runs from compound (0) through compsolid (1) to solid (2), so the
    // comparison accepts these three. The null test must come first, since asking a null shape for
    // its type throws.
    const bool isSolidType = !aShape.IsNull() && aShape.ShapeType() <= TopAbs_SOLID;
    if (isSolidType && theBody.BodyType() == ModelData_BT_Solid) {
        // Marks the group's triangles as bounding a volume, which the renderer can use for
        // back-face culling and for capping at clipping planes. An open shell marked this way
        // could lose its visible inner side.
        aGroup->SetClosed (true);
    }
    ModelPrs_BRepRepresentationHelper::AppearanceMap aMap;
    ModelPrs_BRepRepresentationHelper::Sort (theRepresentation, theBody, theAppearance, aMap, thePriorityOfSubshapes);
    for (const auto& anEntry : aMap) {
        theBuild (anEntry.second, anEntry.first);
    }
}

}

// Draws the bodies one after another, each in a group of its own, and then sets one display
// priority for them together. A null representation or body list returns early and leaves the
// priority alone.
void ModelPrs_BRepRepresentationHelper::ComputeRepresentation (const ModelData_BRepRepresentation& theRepresentation,
                                                               const ModelData_Appearance& theAppearance,
                                                               const Handle(Prs3d_Drawer)& theDrawer,
                                                               const Handle(Graphic3d_Structure)& thePrs,
                                                               int theMode,
                                                               bool thePriorityOfSubshapes)
{
    if (theRepresentation.IsNull() || theRepresentation.Get().IsNull()) {
        return;
    }
    bool anIsTransparent = false;
    // Captures by reference, so the transparency found in one batch is still known after the last
    // body.
    auto aBuild = [&] (const TopoDS_Shape& theShape, const ModelData_Appearance& theGroupAppearance) {
        ComputeAppearanceGroup (theShape, theGroupAppearance, theDrawer, thePrs, theMode, anIsTransparent);
    };
    for (const ModelData_Body& aBody : theRepresentation.Get()) {
        if (!aBody.IsNull()) {
            ComputeBodyGroups (aBody, theRepresentation, theAppearance, thePriorityOfSubshapes, aBuild, thePrs);
        }
    }
    // Structures with a higher priority are drawn later, so transparent ones at 8 blend over
    // opaque ones at 5. This call comes last and replaces a priority that ComputeShape may have
    // set on the way.
    thePrs->SetDisplayPriority (anIsTransparent ? 8 : 5);
}

// The single-body counterpart of ComputeRepresentation. A null body adds nothing, but the
// structure still gets priority 5.
void ModelPrs_BRepRepresentationHelper::ComputeBody (const ModelData_Body& theBody,
                                                     const ModelData_BRepRepresentation& theRepresentation,
                                                     const ModelData_Appearance& theAppearance,
                                                     const Handle(Prs3d_Drawer)& theDrawer,
                                                     const Handle(Graphic3d_Structure)& thePrs,
                                                     int theMode,
                                                     bool thePriorityOfSubshapes)
{
    bool anIsTransparent = false;
    if (!theBody.IsNull()) {
        auto aBuild = [&] (const TopoDS_Shape& theShape, const ModelData_Appearance& theGroupAppearance) {
            ComputeAppearanceGroup (theShape, theGroupAppearance, theDrawer, thePrs, theMode, anIsTransparent);
        };
        ComputeBodyGroups (theBody, theRepresentation, theAppearance, thePriorityOfSubshapes, aBuild, thePrs);
    }
    thePrs->SetDisplayPriority (anIsTransparent ? 8 : 5);
}

// ---------------------------------------------------------------------------
// Dropping triangulations
// ---------------------------------------------------------------------------

namespace {

// Removes triangulations from the parts it meets. Instances need special care: the configurations
// of a referenced element are visited explicitly, so meshes of inactive ones are dropped too.
class BRepTriangulationDeleter : public ModelData_Model::VoidElementVisitor
{
public:
    ~BRepTriangulationDeleter() override = default;

    void Visit (const ModelData_Part& thePart) override
    {
        const ModelData_BRepRepresentation aRepresentation = thePart.BRepRepresentation();
        const ModelData_BRepRepresentationImpl* anImpl = aRepresentation.IsNull() ? nullptr : aRepresentation.BRepImpl();
        if (anImpl && anImpl->HasShape()) {
            // Clean works on the shared underlying faces and edges, not on a copy, so other shapes
            // that refer to the same ones lose their triangulation as well.
            BRepTools::Clean (anImpl->Bodies().ToOCC());
        }
    }

    bool VisitEnter (const ModelData_Instance& theInstance) override
    {
        const ModelData_SceneGraphElement aBase = theInstance.ReferenceBaseConfiguration();
        const ModelData_ConfigurationManager aConfigurations = aBase.IsNull() ? ModelData_ConfigurationManager()
                                                                              : aBase.Configurations();
        // Without configurations the ordinary walk is enough, and true lets it go down into the
        // instance.
        if (aConfigurations.IsNull() || aConfigurations.IsEmpty()) {
            return true;
        }
        aBase.Accept (*this);
        for (ModelData_ConfigurationManager::ConfigurationIterator anIt (aConfigurations); anIt.HasNext();) {
            const ModelData_SceneGraphElement aConfiguration = anIt.Next();
            aConfiguration.Accept (*this);
        }
        // The base and its configurations have just been walked by hand, so the ordinary descent
        // is stopped here.
        return false;
    }

    using ModelData_Model::VoidElementVisitor::VisitEnter;
};

}

// Sets one width for the line, wire, free boundary, shared boundary and seen line aspects. Aspects
// the drawer merely inherits are first copied into it, so the linked drawer and other objects
// using it keep their widths.
void ModelPrs_BRepRepresentationHelper::SetLineWidth (const Handle(Prs3d_Drawer)& theDrawer, const Standard_Real theWidth)
{
    // Written as a negated comparison so that NaN is rejected along with zero and negative widths.
    if (!(theWidth > 0.0)) {
        throw Standard_OutOfRange ("Bad value for EdgeLineWidth");
    }
    typedef const Handle(Prs3d_LineAspect)& (Prs3d_Drawer::*Getter)();
    typedef void (Prs3d_Drawer::*Setter) (const Handle(Prs3d_LineAspect)&);
    typedef Standard_Boolean (Prs3d_Drawer::*Owner)() const;
    // Pointers to members let one loop treat the five aspects alike. Get may return a linked
    // aspect, which is why IsOwn is asked before anything is written.
    static const struct { Getter Get; Setter Set; Owner IsOwn; } THE_ASPECTS[] = {
        { &Prs3d_Drawer::LineAspect,           &Prs3d_Drawer::SetLineAspect,           &Prs3d_Drawer::HasOwnLineAspect },
        { &Prs3d_Drawer::WireAspect,           &Prs3d_Drawer::SetWireAspect,           &Prs3d_Drawer::HasOwnWireAspect },
        { &Prs3d_Drawer::FreeBoundaryAspect,   &Prs3d_Drawer::SetFreeBoundaryAspect,   &Prs3d_Drawer::HasOwnFreeBoundaryAspect },
        { &Prs3d_Drawer::UnFreeBoundaryAspect, &Prs3d_Drawer::SetUnFreeBoundaryAspect, &Prs3d_Drawer::HasOwnUnFreeBoundaryAspect },
        { &Prs3d_Drawer::SeenLineAspect,       &Prs3d_Drawer::SetSeenLineAspect,       &Prs3d_Drawer::HasOwnSeenLineAspect } };
    const Standard_ShortReal aWidth = static_cast<Standard_ShortReal> (theWidth);
    Prs3d_Drawer& aDrawer = *theDrawer;
    for (const auto& anAspect : THE_ASPECTS) {
        if (!(aDrawer.*anAspect.IsOwn)()) {
            (aDrawer.*anAspect.Set) (new Prs3d_LineAspect (new Graphic3d_AspectLine3d (*(aDrawer.*anAspect.Get)()->Aspect())));
        }
        (aDrawer.*anAspect.Get)()->Aspect()->SetLineWidth (aWidth);
    }
}

void ModelPrs_BRepRepresentationHelper::ClearBRepTriangulation (const ModelData_SceneGraphElement& theElement)
{
    if (theElement.IsNull()) {
        return;
    }
    BRepTriangulationDeleter aDeleter;
    // Wraps the deleter so that an element shared by several instances is not walked again for
    // each of them.
    ModelData_SceneGraphElementUniqueVisitor aUnique (aDeleter);
    theElement.Accept (aUnique);
}

// ---------------------------------------------------------------------------
// Shape building
// ---------------------------------------------------------------------------

namespace {

// Compared with squared values, so it stands for 1e-7: a length for triangle sides, and the sine
// of the angle between two sides once they have unit length.
const double THE_SQ_TOLERANCE = 1.0e-14;

// Brings a coordinate into float range, because converting a double beyond that range is
// undefined. For example 1e40 becomes the largest float, about 3.4e38, and -1e40 its negative.
float ClampToFloat (double theValue)
{
    const double aMax = static_cast<double> (std::numeric_limits<float>::max());
    // Only NaN differs from itself. It becomes 0 here, since min and max cannot order it.
    if (!(theValue == theValue)) {
        return 0.f;
    }
    return static_cast<float> (std::min (aMax, std::max (-aMax, theValue)));
}

Graphic3d_Vec3 ToFloat (const gp_Pnt& thePoint)
{
    return Graphic3d_Vec3 (ClampToFloat (thePoint.X()), ClampToFloat (thePoint.Y()), ClampToFloat (thePoint.Z()));
}

// Wireframe build that keeps what was made when OCCT fails half-way.
void AddWireframe (const Handle(Graphic3d_Structure)& thePrs,
                   const TopoDS_Shape& theShape,
                   const Handle(Prs3d_Drawer)& theDrawer)
{
    try {
        // Lets signals raised inside OCCT arrive as Standard_Failure where signal handling is set
        // up; it has to be at the start of the try block.
        OCC_CATCH_SIGNALS
        StdPrs_WFShape::Add (thePrs, theShape, theDrawer);
    } catch (const Standard_Failure&) {
    }
}

// Walks the shape outside faces (and, for vertices, outside edges) and tells
// whether any edge or vertex is met there: only then can loose parts exist.
void FindLooseCandidates (const TopoDS_Shape& theShape, bool theInsideEdge, bool& theEdges, bool& theVertices)
{
    switch (theShape.ShapeType()) {
    case TopAbs_FACE:
        // Stops at a face, so edges and vertices reached only through faces do not count as
        // candidates.
        return;
    case TopAbs_EDGE:
        theEdges = true;
        // Vertices below an edge are visited with theInsideEdge set, so the end points of an edge
        // are not taken for free vertices.
        for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
            FindLooseCandidates (anIt.Value(), true, theEdges, theVertices);
        }
        return;
    case TopAbs_VERTEX:
        theVertices = theVertices || !theInsideEdge;
        return;
    default:
        for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
            FindLooseCandidates (anIt.Value(), theInsideEdge, theEdges, theVertices);
        }
        return;
    }
}

// Edges that belong to no face and the vertices to show, as one compound;
// a null shape when there is none.
TopoDS_Shape LooseParts (const TopoDS_Shape& theShape, bool theAllVertices)
{
    // Mapping ancestors is costly; most bodies (solids, shells) have no
    // edge or vertex outside their faces, which a plain walk tells.
    bool aHasEdges = false;
    bool aHasVertices = false;
    FindLooseCandidates (theShape, false, aHasEdges, aHasVertices);
    // With no candidate and no wish for all vertices, the ancestor maps below are never built.
    if (!aHasEdges && !aHasVertices && !theAllVertices) {
        return TopoDS_Shape();
    }

    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    bool anIsEmpty = true;
    // Creates the compound on first use, which lets the function return a null shape instead of an
    // empty compound.
    auto anAdd = [&] (const TopoDS_Shape& theSub) {
        if (anIsEmpty) {
            aBuilder.MakeCompound (aCompound);
            anIsEmpty = false;
        }
        aBuilder.Add (aCompound, theSub);
    };

    // A candidate is not yet proof: a wire lying beside a face in a compound may consist of that
    // same face's edges. Only an edge whose list of faces is empty is really loose.
    if (aHasEdges) {
        TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
        TopExp::MapShapesAndAncestors (theShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
        // OCCT indexed maps count from 1 to Extent, inclusive.
        for (int anIndex = 1; anIndex <= anEdgeFaces.Extent(); ++anIndex) {
            if (anEdgeFaces.FindFromIndex (anIndex).IsEmpty()) {
                anAdd (anEdgeFaces.FindKey (anIndex));
            }
        }
    }

    if (aHasVertices || theAllVertices) {
        TopTools_IndexedDataMapOfShapeListOfShape aVertexEdges;
        TopExp::MapShapesAndAncestors (theShape, TopAbs_VERTEX, TopAbs_EDGE, aVertexEdges);
        for (int anIndex = 1; anIndex <= aVertexEdges.Extent(); ++anIndex) {
            // A vertex without edges is free-standing. When all vertices are wanted, those at edge
            // ends are added too, each once because map keys are unique.
            if (theAllVertices || aVertexEdges.FindFromIndex (anIndex).IsEmpty()) {
                anAdd (aVertexEdges.FindKey (anIndex));
            }
        }
    }
    return anIsEmpty ? TopoDS_Shape() : TopoDS_Shape (aCompound);
}

// Collects the faces that AddTriangulation cannot draw, so that ComputeShape can show them as
// isolines. The result is null when every face has a triangulation.
TopoDS_Shape UntriangulatedFaces (const TopoDS_Shape& theShape)
{
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    bool anIsEmpty = true;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        const TopoDS_Face& aFace = TopoDS::Face (anExp.Current());
        if (BRep_Tool::Triangulation (aFace, aLoc).IsNull()) {
            if (anIsEmpty) {
                aBuilder.MakeCompound (aCompound);
                anIsEmpty = false;
            }
            aBuilder.Add (aCompound, aFace);
        }
    }
    return anIsEmpty ? TopoDS_Shape() : TopoDS_Shape (aCompound);
}

//! Gives the face's triangulation the normals of the face's surface when it has none.
void ComputeFaceNormals (const TopoDS_Face& theFace, const Handle(Poly_Triangulation)& theTriangulation,
                         Poly_Connect& theConnect)
{
    // The normals are written into the triangulation itself, which other users of the face may
    // share. Existing normals are kept, and an empty triangulation is left alone.
    if (!theTriangulation.IsNull() && theTriangulation->NbNodes() > 0 && !theTriangulation->HasNormals()) {
        StdPrs_ToolTriangulatedShape::ComputeNormals (theFace, theTriangulation, theConnect);
    }
}

// True for a triangle with two corners closer than about 1e-7, or with its corners nearly on one
// line. Such a triangle has no usable plane and adds nothing visible.
bool IsDegenerate (const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC)
{
    const gp_XYZ& anA = theA.XYZ();
    const gp_XYZ& aB = theB.XYZ();
    const gp_XYZ& aC = theC.XYZ();
    gp_XYZ anAB = aB - anA;
    gp_XYZ anAC = aC - anA;
    const gp_XYZ aBC = aC - aB;
    if (anAB.SquareModulus() <= THE_SQ_TOLERANCE || anAC.SquareModulus() <= THE_SQ_TOLERANCE
        || aBC.SquareModulus() <= THE_SQ_TOLERANCE) {
        return true;
    }
    // Normalizing comes only after the length test, as a zero vector cannot be normalized. The
    // cross product of the two unit vectors then has the sine of their angle as its length,
    // whatever the triangle's size.
    anAB.Normalize();
    anAC.Normalize();
    return anAB.Crossed (anAC).SquareModulus() <= THE_SQ_TOLERANCE;
}

}

// Merges the triangulations of all faces into one array with normals. The first pass counts nodes
// and triangles, because the array's capacity is fixed when it is made; the second fills it. Nodes
// are not shared between faces, which keeps edges between faces sharp.
Handle(Graphic3d_ArrayOfTriangles) ModelPrs_BRepRepresentationHelper::AddTriangulation (const TopoDS_Shape& theShape)
{
    int aNbNodes = 0;
    int aNbTriangles = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        const Base_OCCPolyTriangulationAdaptor aTri (BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc));
        aNbNodes += aTri.NbNodes();
        aNbTriangles += aTri.NbTriangles();
    }
    // Too little for even one triangle gives a null handle, which ComputeShape takes as nothing to
    // add.
    if (aNbNodes < 3 || aNbTriangles < 1) {
        return Handle(Graphic3d_ArrayOfTriangles)();
    }

    // Three indices are reserved per triangle. A box with 4 nodes and 2 triangles on each of 6
    // faces needs 24 vertices and 36 indices. Triangles skipped below just leave part of this
    // unused.
    Handle(Graphic3d_ArrayOfTriangles) anArray =
        new Graphic3d_ArrayOfTriangles (aNbNodes, 3 * aNbTriangles, Graphic3d_ArrayFlags_VertexNormal);
    Poly_Connect aPolyConnect;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (anExp.Current());
        TopLoc_Location aLoc;
        const Handle(Poly_Triangulation)& aPolyTri = BRep_Tool::Triangulation (aFace, aLoc);
        const Base_OCCPolyTriangulationAdaptor aTri (aPolyTri);
        // Skips a face without nodes before aPolyTri is used for its normals.
        if (aTri.NbNodes() == 0) {
            continue;
        }
        // Must run before the node loop, which reads a normal for every node.
        ComputeFaceNormals (aFace, aPolyTri, aPolyConnect);

        const bool anIsReversed = aFace.Orientation() == TopAbs_REVERSED;
        const bool aHasLoc = !aLoc.IsIdentity();
        const gp_Trsf& aTrsf = aLoc.Transformation();
        // A negative determinant means that the location mirrors the face, which turns the winding
        // of its triangles around.
        const bool anIsMirrored = aHasLoc && aTrsf.VectorialPart().Determinant() < 0.0;

        // Taken before this face adds vertices. Node numbers start at 1 in each face, so after a
        // first face with 4 nodes, node 1 of the second becomes vertex 5.
        const int anOffset = anArray->VertexNumber();
        for (int aNode = 1; aNode <= aTri.NbNodes(); ++aNode) {
            gp_Pnt aPoint = aTri.Node (aNode);
            gp_Vec3f aNormalF;
            aPolyTri->Normal (aNode, aNormalF);
            gp_Vec aNormal (aNormalF.x(), aNormalF.y(), aNormalF.z());
            // The stored normals follow the surface, while a reversed face looks the other way.
            // The flip is made on a copy, so the triangulation keeps its own normals.
            if (anIsReversed) {
                aNormal.Reverse();
            }
            if (aHasLoc) {
                aPoint.Transform (aTrsf);
                aNormal.Transform (aTrsf);
            }
            // A location with a scale changes the normal's length, so it is brought back to 1. A
            // vector too short to divide by is passed on unchanged.
            const double aModulus = aNormal.Magnitude();
            if (aModulus > gp::Resolution()) {
                aNormal /= aModulus;
            }
            const Graphic3d_Vec3 aPosition = ToFloat (aPoint);
            anArray->AddVertex (aPosition.x(), aPosition.y(), aPosition.z(),
                                static_cast<float> (aNormal.X()), static_cast<float> (aNormal.Y()),
                                static_cast<float> (aNormal.Z()));
        }

        // Reversal and mirroring each flip the winding and together cancel out. A face that is
        // only reversed turns triangle 1-2-3 into 1-3-2, so that the winding agrees with the
        // normals; one that is both keeps 1-2-3.
        const bool aToSwap = anIsReversed != anIsMirrored;
        const Poly_Array1OfTriangle& aTriangles = aTri.Triangles();
        for (int anIndex = aTriangles.Lower(); anIndex <= aTriangles.Upper(); ++anIndex) {
            int aN1 = 0, aN2 = 0, aN3 = 0;
            aTriangles.Value (anIndex).Get (aN1, aN2, aN3);
            if (aToSwap) {
                std::swap (aN2, aN3);
            }
            // A node number outside the face would reach a vertex of another face or leave the
            // array, so such a triangle is dropped before its corners are read.
            if (aN1 < 1 || aN2 < 1 || aN3 < 1 || aN1 > aTri.NbNodes() || aN2 > aTri.NbNodes() || aN3 > aTri.NbNodes()) {
                continue;
            }
            const int aV1 = anOffset + aN1, aV2 = anOffset + aN2, aV3 = anOffset + aN3;
            // The corners are read back from the array, after location and rounding to float, so
            // triangles that collapse only through rounding are caught as well.
            if (IsDegenerate (anArray->Vertice (aV1), anArray->Vertice (aV2), anArray->Vertice (aV3))) {
                continue;
            }
            anArray->AddEdges (aV1, aV2, aV3);
        }
    }
    return anArray;
}

// Fills in the normals ahead of drawing. AddTriangulation then finds them present and does not
// have to write to the triangulations itself.
void ModelPrs_BRepRepresentationHelper::ComputeMissingNormals (const TopoDS_Shape& theShape)
{
    Poly_Connect aPolyConnect;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (anExp.Current());
        TopLoc_Location aLoc;
        ComputeFaceNormals (aFace, BRep_Tool::Triangulation (aFace, aLoc), aPolyConnect);
    }
}

// Builds line segments along the face edges from the nodes of the existing triangulation, so the
// lines meet the shaded triangles exactly. The map holds an edge once even if two faces share it,
// so it is drawn once, using its first face.
Handle(Graphic3d_ArrayOfSegments) ModelPrs_BRepRepresentationHelper::AddFaceBoundaries (const TopoDS_Shape& theShape)
{
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors (theShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);

    struct EdgePolygon
    {
        Handle(Poly_Triangulation) Triangulation;
        Handle(Poly_PolygonOnTriangulation) Polygon;
        TopLoc_Location Location;
    };
    std::vector<EdgePolygon> aPolygons;
    aPolygons.reserve (anEdgeFaces.Extent());
    int aNbNodes = 0;
    int aNbSegments = 0;
    for (int anIndex = 1; anIndex <= anEdgeFaces.Extent(); ++anIndex) {
        const TopTools_ListOfShape& aFaces = anEdgeFaces.FindFromIndex (anIndex);
        // An edge without a face has no triangulation to take nodes from; LooseParts covers such
        // edges.
        if (aFaces.IsEmpty()) {
            continue;
        }
        EdgePolygon anEdgePolygon;
        anEdgePolygon.Triangulation = BRep_Tool::Triangulation (TopoDS::Face (aFaces.First()), anEdgePolygon.Location);
        if (anEdgePolygon.Triangulation.IsNull()) {
            continue;
        }
        // The polygon is looked up by both triangulation and location, so the location filled in
        // by the previous call must be passed on unchanged.
        anEdgePolygon.Polygon = BRep_Tool::PolygonOnTriangulation (TopoDS::Edge (anEdgeFaces.FindKey (anIndex)),
                                                                   anEdgePolygon.Triangulation,
                                                                   anEdgePolygon.Location);
        if (anEdgePolygon.Polygon.IsNull() || anEdgePolygon.Polygon->NbNodes() < 2) {
            continue;
        }
        aNbNodes += anEdgePolygon.Polygon->NbNodes();
        // A polyline of n nodes has n - 1 segments, and a segment takes two indices: 5 nodes give
        // 4 segments and 8 indices.
        aNbSegments += anEdgePolygon.Polygon->NbNodes() - 1;
        aPolygons.push_back (anEdgePolygon);
    }
    if (aPolygons.empty()) {
        return Handle(Graphic3d_ArrayOfSegments)();
    }

    Handle(Graphic3d_ArrayOfSegments) anArray = new Graphic3d_ArrayOfSegments (aNbNodes, 2 * aNbSegments);
    for (const EdgePolygon& anEdgePolygon : aPolygons) {
        const Base_OCCPolyTriangulationAdaptor aTri (anEdgePolygon.Triangulation);
        const TColStd_Array1OfInteger& aNodes = anEdgePolygon.Polygon->Nodes();
        const bool aHasLoc = !anEdgePolygon.Location.IsIdentity();
        const gp_Trsf& aTrsf = anEdgePolygon.Location.Transformation();
        // Vertex numbers start at 1, so 0 means that no vertex has been added yet. Starting afresh
        // for every edge keeps the end of one polyline from being joined to the start of the next.
        int aPrevious = 0;
        for (int aNode = aNodes.Lower(); aNode <= aNodes.Upper(); ++aNode) {
            gp_Pnt aPoint = aTri.Node (aNodes.Value (aNode));
            if (aHasLoc) {
                aPoint.Transform (aTrsf);
            }
            const int aVertex = anArray->AddVertex (ToFloat (aPoint));
            if (aPrevious != 0) {
                anArray->AddEdges (aPrevious, aVertex);
            }
            aPrevious = aVertex;
        }
    }
    return anArray;
}

// Draws one batch with the drawer's current settings. Modes 1 and 2 shade faces, and mode 2 adds
// their boundaries; other modes give a wireframe. Loose edges go in first, then triangles, then
// isolines for faces without triangles, then boundaries. If OCCT fails on the way, a wireframe of
// the whole shape is added as a fallback.
void ModelPrs_BRepRepresentationHelper::ComputeShape (const TopoDS_Shape& theShape,
                                                      const Handle(Prs3d_Drawer)& theDrawer,
                                                      const Handle(Graphic3d_Structure)& thePrs,
                                                      int theMode)
{
    if (theShape.IsNull()) {
        return;
    }
    const TopAbs_ShapeEnum aType = theShape.ShapeType();
    // Wires, edges and vertices come after the face in the shape enumeration. They have nothing to
    // shade, so they are drawn as wireframe in every mode.
    if ((theMode != 1 && theMode != 2) || aType > TopAbs_FACE) {
        AddWireframe (thePrs, theShape, theDrawer);
        return;
    }

    // Remembers whether the flag was the drawer's own or inherited. Writing an inherited value
    // back would cut the drawer off from later changes in its link, so that case is unset instead.
    const bool aHadOwnBoundaryFlag = theDrawer->HasOwnFaceBoundaryDraw();
    const bool aBoundaryFlag = theDrawer->FaceBoundaryDraw();
    auto aRestoreBoundaryFlag = [&]() {
        if (aHadOwnBoundaryFlag) {
            theDrawer->SetFaceBoundaryDraw (aBoundaryFlag);
        } else {
            theDrawer->UnsetOwnFaceBoundaryDraw();
        }
    };
    theDrawer->SetFaceBoundaryDraw (theMode == 2);

    try {
        OCC_CATCH_SIGNALS
        const bool anAllVertices = theDrawer->VertexDrawMode() == Prs3d_VDM_All;
        // Only a compound is searched for loose parts, unless all vertices are wanted, which needs
        // the search for other shapes too. A shape with no face at all goes to the wireframe
        // builder whole.
        if (aType == TopAbs_COMPOUND || anAllVertices) {
            if (!TopExp_Explorer (theShape, TopAbs_FACE).More()) {
                StdPrs_WFShape::Add (thePrs, theShape, theDrawer);
            } else {
                const TopoDS_Shape aLoose = LooseParts (theShape, anAllVertices);
                if (!aLoose.IsNull()) {
                    StdPrs_WFShape::Add (thePrs, aLoose, theDrawer);
                }
            }
        }

        if (theDrawer->IsAutoTriangulation()) {
            StdPrs_ToolTriangulatedShape::Tessellate (theShape, theDrawer);
        }

        const Handle(Graphic3d_ArrayOfTriangles) aTriangles = AddTriangulation (theShape);
        if (!aTriangles.IsNull()) {
            const Handle(Graphic3d_Group) aGroup = thePrs->CurrentGroup();
            // The aspect is copied because the drawer is reused for the next batch: a shared one
            // would let that batch's colours reach these triangles.
            aGroup->SetPrimitivesAspect (new Graphic3d_AspectFillArea3d (*theDrawer->ShadingAspect()->Aspect()));
            aGroup->AddPrimitiveArray (aTriangles);
            // Uses the same limit as ComputeAppearanceGroup, seen from the other side:
            // transparency above 0.05 is alpha below 0.95.
            if (theDrawer->ShadingAspect()->Transparency (Aspect_TOFM_FRONT_SIDE) > 0.05) {
                thePrs->SetDisplayPriority (8);
            }
        }

        const TopoDS_Shape anUntriangulated = UntriangulatedFaces (theShape);
        if (!anUntriangulated.IsNull()) {
            // The counts are changed inside the aspect objects, so the old numbers are kept to be
            // put back. Five isolines in each direction make a face without triangles
            // recognizable.
            const int aNbU = theDrawer->UIsoAspect()->Number();
            const int aNbV = theDrawer->VIsoAspect()->Number();
            theDrawer->UIsoAspect()->SetNumber (5);
            theDrawer->VIsoAspect()->SetNumber (5);
            try {
                StdPrs_WFShape::Add (thePrs, anUntriangulated, theDrawer);
            } catch (...) {
                // The counts are restored on the failing path as well, then the exception goes on
                // to the outer handlers, which deal with the boundary flag.
                theDrawer->UIsoAspect()->SetNumber (aNbU);
                theDrawer->VIsoAspect()->SetNumber (aNbV);
                throw;
            }
            theDrawer->UIsoAspect()->SetNumber (aNbU);
            theDrawer->VIsoAspect()->SetNumber (aNbV);
        }

        // True only in mode 2, because the flag was set from the mode above.
        if (theDrawer->FaceBoundaryDraw()) {
            const Handle(Graphic3d_ArrayOfSegments) aBoundaries = AddFaceBoundaries (theShape);
            if (!aBoundaries.IsNull()) {
                const Handle(Graphic3d_Group) aGroup = thePrs->CurrentGroup();
                // Set after the triangles are in the group, so this line aspect applies to the
                // segments that follow it.
                aGroup->SetPrimitivesAspect (theDrawer->FaceBoundaryAspect()->Aspect());
                aGroup->AddPrimitiveArray (aBoundaries);
            }
        }
        aRestoreBoundaryFlag();
    } catch (const Standard_Failure&) {
        // The flag is restored before the fallback, which then sees the drawer's original boundary
        // setting. Primitives added before the failure stay in the presentation beside the
        // wireframe.
        aRestoreBoundaryFlag();
        AddWireframe (thePrs, theShape, theDrawer);
    } catch (...) {
        // Exceptions from outside OCCT's hierarchy are not replaced by a wireframe; the flag is
        // put back and the caller gets the exception.
        aRestoreBoundaryFlag();
        throw;
    }
}

}
}
