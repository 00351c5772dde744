/*
 * Shared helpers between the data model and OCCT's display classes. ToPrimitiveArray converts a
 * poly set with ToPolylines, ToPoints or ToTriangles and appends the result to a cache;
 * AddPrimitiveArrays draws that cache and AddSensitivePrimitives makes it pickable, so display and
 * picking use the same vertices. The other functions set up the interactive context and textures,
 * find the AIS objects behind scene nodes, and read shapes from picked owners. Missing input
 * mostly gives a null handle or an empty result instead of an exception, so callers test what they
 * get.
 */
#include <movri/ModelPrs_OCCHelper.hxx>

#include <StdSelect_BRepOwner.hxx>

#include <movri/ModelPrs_OCCSceneNodeData.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_SceneNodeVisitor.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_PolyLineSet.hxx>
#include <movri/core/ModelData_PolyPointSet.hxx>
#include <movri/core/ModelData_PolyVertexSet.hxx>

#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_Group.hxx>
#include <Prs3d_DimensionAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Select3D_SensitiveCurve.hxx>
#include <Select3D_SensitivePrimitiveArray.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include <algorithm>
#include <cmath>

namespace movri {
namespace internal {
namespace ModelPrs_OCCHelper {

namespace {

// Gathers the AIS objects of a node tree. Entering returns true to let the traversal go on, and
// objects are appended on leaving a node; nodes without an OCCT object add nothing.
class IOCollector : public ModelPrs_SceneNodeVisitor
{
public:
    AIS_ListOfInteractive myObjects;

    bool VisitEnter (const ModelPrs_SceneNode&) override { return true; }

    void VisitLeave (const ModelPrs_SceneNode& theNode) override
    {
        const Handle(AIS_InteractiveObject) anObject = InteractiveObject (theNode);
        if (!anObject.IsNull()) {
            myObjects.Append (anObject);
        }
    }
};

Handle(Prs3d_Drawer) MakeHighlightStyle (Quantity_NameOfColor theColor)
{
    Handle(Prs3d_Drawer) aStyle = new Prs3d_Drawer();
    aStyle->SetColor (theColor);
    // OCCT draws the top layer after the default one, so the highlight is not lost against the
    // object's own surfaces at the same depth.
    aStyle->SetZLayer (Graphic3d_ZLayerId_Top);
    aStyle->SetMethod (Aspect_TOHM_COLOR);
    return aStyle;
}

// Vertex buffers hold floats, so coordinates keep about seven significant digits: 16777217 becomes
// 16777216.
Graphic3d_Vec3 ToVec3 (const ModelData_Point& thePoint)
{
    return Graphic3d_Vec3 (static_cast<float> (thePoint.X()), static_cast<float> (thePoint.Y()),
                           static_cast<float> (thePoint.Z()));
}

// The product is truncated, not rounded: 0.5 gives 127.5 and thus 127, and 1.7 is clamped and
// gives 255. A value that is not a number fails the comparison and becomes 0.
std::uint8_t ToByte (float theValue)
{
    // Clamped first: a channel outside 0..1 must not wrap around.
    const float aClamped = theValue >= 0.f ? std::min (theValue, 1.f) : 0.f;
    return static_cast<std::uint8_t> (aClamped * 255.f);
}

// Returns a unit vector, with +Z in place of a normal that cannot be scaled to length one. (3, 0,
// 4) has length 5 and gives (0.6, 0, 0.8).
Graphic3d_Vec3 SafeNormal (const ModelData_Vector& theNormal)
{
    const double aX2 = theNormal.X() * theNormal.X();
    const double aY2 = theNormal.Y() * theNormal.Y();
    const double aZ2 = theNormal.Z() * theNormal.Z();
    const double aSum = aX2 + aY2 + aZ2;
    // The squares are compared, so 1e-14 stands for a length of 1e-7. The finite test catches
    // components that are not numbers as well as huge ones: 1e200 squared overflows to infinity
    // and also gives +Z.
    if ((aX2 <= 1.0e-14 && aY2 <= 1.0e-14 && aZ2 <= 1.0e-14 && aSum <= 1.0e-14) || !std::isfinite (aSum)) {
        return Graphic3d_Vec3 (0.f, 0.f, 1.f);
    }
    const double aLength = std::sqrt (aSum);
    return Graphic3d_Vec3 (static_cast<float> (theNormal.X() / aLength), static_cast<float> (theNormal.Y() / aLength),
                           static_cast<float> (theNormal.Z() / aLength));
}

}

// Returns the picked shape only if it is itself of the requested type; a picked edge is not traced
// to its face. An owner that is not a BRep owner gives a null shape.
TopoDS_Shape PickedShape (const Handle(SelectMgr_EntityOwner)& theOwner, TopAbs_ShapeEnum theType)
{
    const Handle(StdSelect_BRepOwner) anOwner = Handle(StdSelect_BRepOwner)::DownCast (theOwner);
    // HasShape is tested because asking a null shape for its type throws.
    if (anOwner.IsNull() || !anOwner->HasShape()) {
        return TopoDS_Shape();
    }
    const TopoDS_Shape& anOwnShape = anOwner->Shape();
    // Located replaces a shape's location instead of adding to it, so the shape's own location is
    // multiplied in; otherwise its own placement would be lost.
    const TopoDS_Shape aShape = anOwnShape.Located (anOwner->Location() * anOwnShape.Location());
    return aShape.ShapeType() == theType ? aShape : TopoDS_Shape();
}

Handle(AIS_InteractiveObject) InteractiveObject (const ModelPrs_SceneNode& theNode)
{
    ModelPrs_SceneNodeImpl* anImpl = theNode.Impl();
    if (!anImpl) {
        return Handle(AIS_InteractiveObject)();
    }
    // The local smart pointer holds the data while the object is read from it. Null data passes
    // through the cast as null, so it needs no test of its own.
    const boost::intrusive_ptr<ModelPrs_SceneNodeData> aData = anImpl->Data();
    const ModelPrs_OCCSceneNodeData* anOCCData = dynamic_cast<const ModelPrs_OCCSceneNodeData*> (aData.get());
    return anOCCData ? anOCCData->Object() : Handle(AIS_InteractiveObject)();
}

AIS_ListOfInteractive CollectInteractiveObjects (const ModelPrs_SceneNode& theNode)
{
    IOCollector aCollector;
    if (!theNode.IsNull()) {
        theNode.Accept (aCollector);
    }
    return aCollector.myObjects;
}

// Adds the source's sensitive entities to the target as well. The base entities are shared, not
// copied, and keep their owners; the target wraps each in an entry of its own.
void AppendSensitives (const Handle(SelectMgr_Selection)& theSource, const Handle(SelectMgr_Selection)& theTarget)
{
    if (theSource.IsNull() || theTarget.IsNull()) {
        return;
    }
    for (NCollection_Vector<Handle(SelectMgr_SensitiveEntity)>::Iterator anIt (theSource->Entities()); anIt.More(); anIt.Next()) {
        theTarget->Add (anIt.Value()->BaseSensitive());
    }
}

// Scales the pattern by 20 over the largest side of the box: a box of 100 by 50 gives 0.2 and one
// with a largest side of 20 gives 1. Both directions get the same factor, so the pattern is not
// stretched.
Graphic3d_Vec2 HatchTextureScale (const ModelData_Box& theBox)
{
    if (theBox.IsInfinite()) {
        return Graphic3d_Vec2 (1.f, 1.f);
    }
    const double anExtent = std::max (theBox.XRange(), std::max (theBox.YRange(), theBox.ZRange()));
    // The negated comparison also catches an extent that is not a number; like an empty or
    // flat-to-a-point box it falls back to the neutral scale and avoids a division by zero.
    if (!(anExtent > 0.0) || !std::isfinite (anExtent)) {
        return Graphic3d_Vec2 (1.f, 1.f);
    }
    const float aScale = static_cast<float> (20.0 / anExtent);
    return Graphic3d_Vec2 (aScale, aScale);
}

Handle(Graphic3d_Texture2Dmanual) LoadTexture (const Base_UTF16String& thePath)
{
    const std::string aPath = thePath.ToUTF8();
    Handle(Graphic3d_Texture2Dmanual) aTexture = new Graphic3d_Texture2Dmanual (TCollection_AsciiString (aPath.c_str()));
    // Modulating multiplies the image with the shaded colour, and repeating tiles it where texture
    // coordinates leave the range 0 to 1.
    aTexture->EnableModulate();
    aTexture->EnableRepeat();
    // A missing image file shows up here. Callers then get a null handle and can draw without a
    // texture.
    if (!aTexture->IsDone()) {
        return Handle(Graphic3d_Texture2Dmanual)();
    }
    return aTexture;
}

// Replaces whatever the handle held by a new context. Two separate style objects are made, so
// detection and selection can differ in colour.
void CreateInteractiveContext (Handle(AIS_InteractiveContext)& theContext, const Handle(V3d_Viewer)& theViewer)
{
    theContext = new AIS_InteractiveContext (theViewer);
    theContext->SetAutomaticHilight (Standard_True);
    static_assert (Quantity_NOC_CHARTREUSE4 == 45 && Quantity_NOC_CHARTREUSE3 == 44,
                   "the context highlights in OCCT colour 45 and selects in 44");
    theContext->SetHighlightStyle (Prs3d_TypeOfHighlight_Dynamic, MakeHighlightStyle (Quantity_NOC_CHARTREUSE4));
    // This overload sets the style of whole selected objects only; the styles for locally selected
    // parts stay at OCCT's defaults.
    theContext->SetSelectionStyle (MakeHighlightStyle (Quantity_NOC_CHARTREUSE3));
}

Handle(AIS_InteractiveContext) CreateInteractiveContext (const Handle(V3d_Viewer)& theViewer)
{
    Handle(AIS_InteractiveContext) aContext;
    CreateInteractiveContext (aContext, theViewer);
    return aContext;
}

// Gives the fill aspect only if the object owns it. An object that inherits its shading gets null,
// so callers do not end up changing the defaults it shares with others.
Handle(Graphic3d_AspectFillArea3d) ShadingAspect (const Handle(AIS_InteractiveObject)& theObject)
{
    if (theObject.IsNull() || theObject->Attributes().IsNull() || !theObject->Attributes()->HasOwnShadingAspect()) {
        return Handle(Graphic3d_AspectFillArea3d)();
    }
    return theObject->Attributes()->ShadingAspect()->Aspect();
}

// Makes one array with a bound per line. Lines of fewer than two vertices are left out, so the
// sizes given to the constructor are upper limits.
Handle(Graphic3d_ArrayOfPolylines) ToPolylines (const ModelData_PolyLineSet& theSet)
{
    const std::size_t aNbLines = theSet.NumberOfPolyLines();
    if (theSet.IsNull() || aNbLines == 0) {
        return Handle(Graphic3d_ArrayOfPolylines)();
    }
    Handle(Graphic3d_ArrayOfPolylines) anArray = new Graphic3d_ArrayOfPolylines (
        static_cast<Standard_Integer> (theSet.NumberOfVertices()), static_cast<Standard_Integer> (aNbLines));
    std::size_t aVertex = 0;
    for (std::size_t aLine = 0; aLine < aNbLines; ++aLine) {
        const std::size_t aCount = theSet.NumberOfVertices (aLine);
        if (aCount >= 2) {
            anArray->AddBound (static_cast<Standard_Integer> (aCount));
            for (std::size_t anIndex = 0; anIndex < aCount; ++anIndex) {
                anArray->AddVertex (ToVec3 (theSet.Coordinate (aVertex + anIndex)));
            }
        }
        // Coordinates are numbered through all lines, so the index has to advance past skipped
        // ones too. With lines of 3, 1 and 2 vertices the bounds are 3 and 2, and the last line
        // reads from index 4.
        aVertex += aCount;
    }
    return anArray;
}

Handle(Graphic3d_ArrayOfPoints) ToPoints (const ModelData_PolyVertexSet& theSet)
{
    const std::size_t aCount = theSet.NumberOfVertices();
    if (aCount == 0) {
        return Handle(Graphic3d_ArrayOfPoints)();
    }
    Handle(Graphic3d_ArrayOfPoints) anArray = new Graphic3d_ArrayOfPoints (static_cast<Standard_Integer> (aCount));
    for (std::size_t anIndex = 0; anIndex < aCount; ++anIndex) {
        anArray->AddVertex (ToVec3 (theSet.Coordinate (anIndex)));
    }
    return anArray;
}

// Writes three vertices per face without an index, so two faces give six vertices. Corners at the
// same position can then differ in normal, texture coordinate and colour.
Handle(Graphic3d_ArrayOfTriangles) ToTriangles (const ModelData_IndexedTriangleSet& theSet)
{
    if (theSet.IsEmpty() || theSet.NumberOfFaces() == 0) {
        return Handle(Graphic3d_ArrayOfTriangles)();
    }
    const std::size_t aNbFaces = theSet.NumberOfFaces();
    const bool aHasColors = theSet.HasColors();
    const bool aHasUV = theSet.HasUVCoordinates();
    const bool aHasNormals = theSet.HasNormals();
    // Normals are always written, since a set without them gets face normals. The flags fix the
    // buffer layout at construction, so each optional attribute has to be requested here before it
    // is set below.
    Graphic3d_ArrayFlags aFlags = Graphic3d_ArrayFlags_VertexNormal;
    if (aHasColors) {
        aFlags |= Graphic3d_ArrayFlags_VertexColor;
    }
    if (aHasUV) {
        aFlags |= Graphic3d_ArrayFlags_VertexTexel;
    }
    Handle(Graphic3d_ArrayOfTriangles) anArray =
        new Graphic3d_ArrayOfTriangles (static_cast<Standard_Integer> (3 * aNbFaces), 0, aFlags);
    for (std::size_t aFace = 0; aFace < aNbFaces; ++aFace) {
        // Computed once per face and used for its three corners, which gives flat shading to a set
        // without vertex normals.
        const ModelData_Vector aFaceNormal = aHasNormals ? ModelData_Vector() : theSet.FaceNormal (aFace);
        for (int aCorner = 0; aCorner < 3; ++aCorner) {
            // AddVertex returns the number of the new vertex, counted from 1; the setters below
            // need exactly that number.
            const Standard_Integer aVertex = anArray->AddVertex (ToVec3 (theSet.Coordinate (aFace, aCorner)));
            const Graphic3d_Vec3 aNormal = SafeNormal (aHasNormals ? theSet.VertexNormal (aFace, aCorner) : aFaceNormal);
            anArray->SetVertexNormal (aVertex, aNormal.x(), aNormal.y(), aNormal.z());
            if (aHasUV) {
                const ModelData_Point2d anUV = theSet.UVCoordinate (aFace, aCorner);
                anArray->SetVertexTexel (aVertex, static_cast<float> (anUV.X()), static_cast<float> (anUV.Y()));
            }
            if (aHasColors) {
                const ModelData_Color aColor = theSet.VertexColor (aFace, aCorner);
                // Vertices are written fully opaque; only the three colour channels are taken from
                // the set.
                anArray->SetVertexColor (aVertex, Graphic3d_Vec4ub (ToByte (aColor.R()), ToByte (aColor.G()),
                                                                    ToByte (aColor.B()), 255));
            }
        }
    }
    return anArray;
}

// Appends to the cache without clearing it, so a caller can add several sets in turn. Returns
// false if the set has an unsupported type or gives nothing to draw.
bool ToPrimitiveArray (PrimitiveArrayCache& theCache, const ModelData_PolyVertexSet& theSet)
{
    // Raised before the conversion, so a set that yields no array still counts as computed and is
    // not converted again.
    theCache.IsComputed = true;
    Handle(Graphic3d_ArrayOfPrimitives) anArray;
    const int aType = theSet.TypeId();
    if (aType == ModelData_IndexedTriangleSet::GetTypeId()) {
        anArray = ToTriangles (ModelData_IndexedTriangleSet::Cast (theSet));
    } else if (aType == ModelData_PolyLineSet::GetTypeId()) {
        anArray = ToPolylines (ModelData_PolyLineSet::Cast (theSet));
    } else if (aType == ModelData_PolyPointSet::GetTypeId()) {
        anArray = ToPoints (theSet);
    }
    // A converter can return an array that is not valid, for example one whose polylines were all
    // too short to be added.
    if (anArray.IsNull() || !anArray->IsValid()) {
        return false;
    }
    theCache.Arrays.push_back (anArray);
    return true;
}

// Draws each array in its own group, because points, lines and triangles need different aspects.
// Aspects the object does not own are not applied.
void AddPrimitiveArrays (const PrimitiveArrayCache& theCache,
                         const Handle(Graphic3d_Structure)& thePrs,
                         const Handle(AIS_InteractiveObject)& theObject)
{
    if (thePrs.IsNull() || theObject.IsNull()) {
        return;
    }
    const Handle(Prs3d_Drawer)& aDrawer = theObject->Attributes();
    for (const Handle(Graphic3d_ArrayOfPrimitives)& anArray : theCache.Arrays) {
        if (anArray.IsNull()) {
            continue;
        }
        Handle(Graphic3d_Aspects) anAspect;
        switch (anArray->Type()) {
        case Graphic3d_TOPA_POINTS:
            if (aDrawer->HasOwnPointAspect()) {
                anAspect = aDrawer->PointAspect()->Aspect();
            }
            break;
        case Graphic3d_TOPA_SEGMENTS:
        case Graphic3d_TOPA_POLYLINES:
            if (aDrawer->HasOwnLineAspect()) {
                anAspect = aDrawer->LineAspect()->Aspect();
            } else if (aDrawer->HasOwnDimensionAspect()) {
                anAspect = aDrawer->DimensionAspect()->LineAspect()->Aspect();
            }
            break;
        case Graphic3d_TOPA_TRIANGLES:
        case Graphic3d_TOPA_TRIANGLESTRIPS:
        case Graphic3d_TOPA_TRIANGLEFANS:
            anAspect = ShadingAspect (theObject);
            break;
        default:
            // This continues the loop, not the switch, so an unsupported array is skipped before
            // an empty group is made for it.
            continue;
        }
        const Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
        if (!anAspect.IsNull()) {
            aGroup->SetGroupPrimitivesAspect (anAspect);
        }
        // The flag lets the array extend the group's bounds, which view fitting relies on.
        aGroup->AddPrimitiveArray (anArray, Standard_True);
    }
}

// Builds sensitive entities from the cached arrays, all with the same owner, so a hit on any of
// them reports that owner.
void AddSensitivePrimitives (const PrimitiveArrayCache& theCache,
                             const Handle(SelectMgr_Selection)& theSelection,
                             const Handle(SelectMgr_EntityOwner)& theOwner)
{
    if (theSelection.IsNull()) {
        return;
    }
    for (const Handle(Graphic3d_ArrayOfPrimitives)& anArray : theCache.Arrays) {
        if (anArray.IsNull()) {
            continue;
        }
        const Graphic3d_TypeOfPrimitiveArray aType = anArray->Type();
        // An indexed array is counted by its indices, another by its vertices. The ranges below
        // run from 0 to the count minus 1, both included: six vertices give 0 to 5.
        const Standard_Integer aCount = !anArray->Indices().IsNull() ? anArray->Indices()->NbElements
                                                                     : anArray->VertexNumber();
        if (aType == Graphic3d_TOPA_POINTS) {
            Handle(Select3D_SensitivePrimitiveArray) aSensitive = new Select3D_SensitivePrimitiveArray (theOwner);
            // An entity is added only if its initialization succeeds.
            if (aSensitive->InitPoints (anArray->Attributes(), anArray->Indices(), TopLoc_Location(), 0, aCount - 1, true, 1)) {
                theSelection->Add (aSensitive);
            }
        } else if (aType == Graphic3d_TOPA_TRIANGLES || aType == Graphic3d_TOPA_TRIANGLESTRIPS
                   || aType == Graphic3d_TOPA_TRIANGLEFANS) {
            Handle(Select3D_SensitivePrimitiveArray) aSensitive = new Select3D_SensitivePrimitiveArray (theOwner);
            if (aSensitive->InitTriangulation (anArray->Attributes(), anArray->Indices(), TopLoc_Location(), 0, aCount - 1, true, 1)) {
                theSelection->Add (aSensitive);
            }
        } else if (aType == Graphic3d_TOPA_SEGMENTS || aType == Graphic3d_TOPA_POLYLINES) {
            const Handle(Graphic3d_BoundBuffer)& aBounds = anArray->Bounds();
            // The bounds tell where one line ends and the next begins, so an array without them
            // gets no sensitive curves.
            if (aBounds.IsNull()) {
                continue;
            }
            // Vertice counts from 1, and this number runs on across the bounds: bounds of 3 and 2
            // take the vertices 1 to 3 and 4 to 5.
            Standard_Integer aVertex = 1;
            for (Standard_Integer aBound = 0; aBound < aBounds->NbBounds; ++aBound) {
                const Standard_Integer aBoundCount = aBounds->Bounds[aBound];
                // Stops before reading past the last vertex. It ends the loop rather than skipping
                // one bound, since the start of each later line depends on the counts before it.
                if (aBoundCount < 1 || aVertex + aBoundCount - 1 > anArray->VertexNumber()) {
                    break;
                }
                Handle(TColgp_HArray1OfPnt) aPoints = new TColgp_HArray1OfPnt (1, aBoundCount);
                for (Standard_Integer anIndex = 1; anIndex <= aBoundCount; ++anIndex) {
                    aPoints->SetValue (anIndex, anArray->Vertice (aVertex++));
                }
                theSelection->Add (new Select3D_SensitiveCurve (theOwner, aPoints));
            }
        }
    }
}

}
}
}
