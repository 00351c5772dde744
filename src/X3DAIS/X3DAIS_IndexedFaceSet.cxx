/*
 * Turns an indexed face set into arrays of triangles and line segments for display, and into one
 * triangulation for picking. Compute has BuildPrimitiveArrays make the arrays its display mode
 * needs, unless PrecomputePrimitives made them earlier, then hands them to the presentation and
 * lets go of them. Faces are cut into triangle fans whose places are known beforehand, so parallel
 * tasks can fill the arrays without locks. Building triangles sets myIsPickable, and
 * ComputeSelection adds nothing until that has happened.
 */
#include <movri/X3DAIS_IndexedFaceSet.hxx>

#include "X3DAIS_FeatureEdgeMap.hxx"

#include <movri/ModelPrs_AppearanceHelper.hxx>
#include <movri/X3DAIS_Helper.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_Point2d.hxx>
#include <movri/core/X3DGeometry3D_IndexedFaceSetHelper.hxx>

#include <Graphic3d_Group.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Select3D_SensitivePrimitiveArray.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>
#include <Standard_OutOfMemory.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DAIS_IndexedFaceSet, X3DAIS_Geometry)

namespace {

// Modes 1, 2 and 4 draw triangles; 0, 2, 3 and 4 draw edges. Modes 3 and 4 restrict the edges to
// feature edges, which BuildPrimitiveArrays decides on its own, so a new mode has to be entered
// there as well as in these two tests.
bool IsShadedMode (int theMode) { return theMode == 1 || theMode == 2 || theMode == 4; }
bool IsEdgedMode (int theMode)  { return theMode == 0 || theMode == 2 || theMode == 3 || theMode == 4; }

gp_Pnt Scaled (const gp_XYZ& theP)
{
    return gp_Pnt (theP * X3DUnitCoefficient);
}

// Gives a unit normal for any input, because gp_Dir throws on a vector of zero length. Vectors no
// longer than about 1e-7 become +Z: (1e-8, 0, 0) has a squared length of 1e-16 and is replaced,
// while (1e-6, 0, 0) gives 1e-12 and is normalized.
gp_Dir ShadingNormal (const NCollection_Vec3<float>& theN)
{
    const double aX = theN.x(), aY = theN.y(), aZ = theN.z();
    const double aX2 = aX * aX, aY2 = aY * aY, aZ2 = aZ * aZ;
    if (aX2 <= 1e-14 && aY2 <= 1e-14 && aZ2 <= 1e-14 && aX2 + aY2 + aZ2 <= 1e-14) {
        return gp::DZ();
    }
    // A NaN fails every comparison above and so reaches this test, which also catches infinities.
    if (!std::isfinite (aX) || !std::isfinite (aY) || !std::isfinite (aZ)) {
        return gp::DZ();
    }
    return gp_Dir (aX, aY, aZ);
}

// Clamps to 0..255 and truncates, so 0.5 gives 127. The negated test sends NaN to 0 as well, which
// keeps the cast below within range.
Standard_Byte ToByte (float theValue)
{
    if (!(theValue > 0.f)) { return 0; }
    if (theValue >= 1.f) { return 255; }
    return static_cast<Standard_Byte> (theValue * 255.f);
}

// Used for coloured edges; the colour passes through Quantity_Color here, whereas buildTriangles
// writes the components of its vertex colours directly.
Graphic3d_Vec4ub LinearByteColor (const ModelData_Color& theColor)
{
    Quantity_Color aColor;
    X3DAIS_Helper::Convert (theColor, aColor);
    return Graphic3d_Vec4ub (ToByte (static_cast<float> (aColor.Red())), ToByte (static_cast<float> (aColor.Green())),
                             ToByte (static_cast<float> (aColor.Blue())), 255);
}

// A colour node that is missing, of another class or without values counts as no colours when the
// aspects are set up.
bool HasColorValues (const X3DGeometry3D_IndexedFaceSet& theSet)
{
    const Handle(X3DRendering_Color) aColors = Handle(X3DRendering_Color)::DownCast (theSet.Color());
    return !aColors.IsNull() && !aColors->IsEmpty();
}

//! Faces handed to one task while the arrays are filled.
constexpr std::size_t THE_FACE_GRAIN = 1 << 12;

// Runs the body once for each face, with ranges of up to 4096 faces left undivided. Bodies run at
// the same time and in no fixed order, so a body may write only to places that belong to its own
// face.
template <typename Body>
void ParallelOverFaces (int theNbFaces, const Body& theBody)
{
    tbb::parallel_for (tbb::blocked_range<int> (0, theNbFaces, static_cast<int> (THE_FACE_GRAIN)),
                       [&theBody] (const tbb::blocked_range<int>& theRange) {
                           for (int aFace = theRange.begin(); aFace != theRange.end(); ++aFace) {
                               theBody (aFace);
                           }
                       });
}

//! The fan triangles of a face set: how many, and the first of each face.
class FanTriangles
{
public:
    // Builds running sums of the fan sizes, one entry more than there are faces. Faces of 3, 4, 2
    // and 5 vertices give 0, 1, 3, 3, 6: the two-vertex face adds nothing, the last face starts at
    // triangle 3, and the total is 6.
    explicit FanTriangles (const X3DGeometry3D_IndexedFaceSet& theSet)
    {
        const int aNbFaces = theSet.NumberOfFaces();
        // In a triangle set face f is triangle f, so no table is stored and First returns the face
        // number itself.
        if (theSet.IsTriangleSet()) {
            myTotal = aNbFaces;
            return;
        }
        myFirsts.resize (static_cast<std::size_t> (aNbFaces) + 1, 0);
        for (int aFace = 0; aFace < aNbFaces; ++aFace) {
            const int aCount = theSet.FaceStart (aFace + 1) - theSet.FaceStart (aFace);
            myFirsts[static_cast<std::size_t> (aFace) + 1] = myFirsts[static_cast<std::size_t> (aFace)] + std::max (aCount - 2, 0);
        }
        myTotal = myFirsts.back();
    }

    int Total() const { return myTotal; }
    int First (int theFace) const { return myFirsts.empty() ? theFace : myFirsts[static_cast<std::size_t> (theFace)]; }

private:
    int              myTotal = 0;
    std::vector<int> myFirsts;  //!< empty for a triangle set
};

//! Where the attributes of one triangle array go, for filling it side by side.
struct TriangleArrayData
{
    explicit TriangleArrayData (const Handle(Graphic3d_ArrayOfTriangles)& theArray)
    {
        Graphic3d_Buffer& aBuffer = *theArray->Attributes();
        Standard_Integer anIndex = 0;
        Position = aBuffer.ChangeAttributeData (Graphic3d_TOA_POS, anIndex, PositionStride);
        Normal = aBuffer.ChangeAttributeData (Graphic3d_TOA_NORM, anIndex, NormalStride);
        Texel = aBuffer.ChangeAttributeData (Graphic3d_TOA_UV, anIndex, TexelStride);
        Color = aBuffer.ChangeAttributeData (Graphic3d_TOA_COLOR, anIndex, ColorStride);
    }

    Standard_Byte* Position = nullptr;
    Standard_Byte* Normal = nullptr;
    Standard_Byte* Texel = nullptr;
    Standard_Byte* Color = nullptr;
    Standard_Size  PositionStride = 0, NormalStride = 0, TexelStride = 0, ColorStride = 0;
};

// The stride is the distance in bytes from one vertex to the next for this attribute, and Value
// must be the type the attribute is stored as. Nothing is checked against the buffer's size.
template <typename Value>
Value& At (Standard_Byte* theData, Standard_Size theStride, std::size_t theVertex)
{
    return *reinterpret_cast<Value*> (theData + theStride * theVertex);
}

Graphic3d_Vec3 ScaledFloat (const gp_XYZ& theP)
{
    const gp_Pnt aP = Scaled (theP);
    return Graphic3d_Vec3 (static_cast<float> (aP.X()), static_cast<float> (aP.Y()), static_cast<float> (aP.Z()));
}

// Triangles returns a reference, so the empty case needs a null handle that outlives the call.
const Handle(Graphic3d_ArrayOfTriangles) THE_NO_TRIANGLES;

}

// An edgeless mode of -1 matches no display mode, meaning that no mode has yet been found to be
// without edges.
X3DAIS_IndexedFaceSet::X3DAIS_IndexedFaceSet (const Handle(X3DGeometry3D_IndexedFaceSet)& theFaceSet,
                                              const Handle(X3DShape_Appearance)& theAppearance)
    : X3DAIS_Geometry (theFaceSet, theAppearance), myPrecomputed (false), myIsPickable (false), myEdgelessMode (-1)
{}

X3DAIS_IndexedFaceSet::~X3DAIS_IndexedFaceSet()
{
    myEdges.Nullify();
    myTriangles.clear();
}

const Handle(Graphic3d_ArrayOfTriangles)& X3DAIS_IndexedFaceSet::Triangles() const
{
    return myTriangles.empty() ? THE_NO_TRIANGLES : myTriangles.front();
}

// Builds at most once per object, even after Compute has released the arrays; from then on Compute
// rebuilds what it lacks. The flag is set before the build, so a build that throws is not tried
// again from here.
void X3DAIS_IndexedFaceSet::PrecomputePrimitives (ModelPrs_DisplayMode theMode)
{
    if (myPrecomputed) {
        return;
    }
    myPrecomputed = true;
    BuildPrimitiveArrays (theMode);
}

// Makes indexed arrays in which triangles share vertices, for sets whose corners carry only a
// position. Each task handles one array: it collects the coordinates its triangles use, copies
// those, and renumbers the corners to match. The members are assigned only after all tasks are
// done, so an exception leaves them as they were.
void X3DAIS_IndexedFaceSet::buildSharedTriangles (const X3DGeometry3D_IndexedFaceSet& theSet)
{
    const std::vector<std::uint32_t>& aCorners = theSet.CoordinateIndices();
    const std::vector<ModelData_Point>& aPoints = theSet.Coord()->Points();
    const int aNbTriangles = theSet.NumberOfFaces();
    // Rounds up, so that a remainder of even one triangle gets an array of its own; the last array
    // may therefore be shorter.
    const int aNbArrays = (aNbTriangles + THE_TRIANGLES_PER_ARRAY - 1) / THE_TRIANGLES_PER_ARRAY;
    std::vector<Handle(Graphic3d_ArrayOfTriangles)> anArrays (static_cast<std::size_t> (aNbArrays));
    tbb::parallel_for (0, aNbArrays, [&] (int theArray) {
        // The coordinates the array's triangles use, in the coordinates' order.
        const std::size_t aFirst = 3 * static_cast<std::size_t> (theArray) * THE_TRIANGLES_PER_ARRAY;
        const std::size_t anEnd = std::min (aFirst + 3 * static_cast<std::size_t> (THE_TRIANGLES_PER_ARRAY), aCorners.size());
        std::vector<std::uint32_t> aUsed (aCorners.begin() + static_cast<std::ptrdiff_t> (aFirst),
                                          aCorners.begin() + static_cast<std::ptrdiff_t> (anEnd));
        // Sorting and removing duplicates makes the position in aUsed the vertex number within
        // this array. Corners 7, 2, 9, 9, 2, 4 leave 2, 4, 7, 9 and are then written as indices 2,
        // 0, 3, 3, 0, 1.
        std::sort (aUsed.begin(), aUsed.end());
        aUsed.erase (std::unique (aUsed.begin(), aUsed.end()), aUsed.end());
        // Every index is checked before the points are read below, since the vector access there
        // has no bounds check.
        for (const std::uint32_t anIndex : aUsed) {
            if (anIndex >= aPoints.size()) {
                throw Standard_OutOfRange ("X3DRendering_Coordinate: index out of range");
            }
        }
        Handle(Graphic3d_ArrayOfTriangles) anArray = new Graphic3d_ArrayOfTriangles (
            static_cast<Standard_Integer> (aUsed.size()), static_cast<Standard_Integer> (anEnd - aFirst), Graphic3d_ArrayFlags_None);
        if (anArray->Attributes().IsNull() || anArray->Indices().IsNull()) {
            throw Standard_OutOfMemory ("X3DAIS_IndexedFaceSet: no memory for the triangles");
        }
        Graphic3d_Buffer& aVertices = *anArray->Attributes();
        for (std::size_t i = 0; i < aUsed.size(); ++i) {
            aVertices.ChangeValue<Graphic3d_Vec3> (static_cast<Standard_Integer> (i)) = ScaledFloat (aPoints[aUsed[i]].XYZ());
        }
        // The vertices were written straight into the buffer, which does not count them as
        // AddVertex would, so the number in use is set by hand. The same holds for the indices
        // below.
        aVertices.NbElements = aVertices.NbMaxElements();
        Graphic3d_IndexBuffer& anIndices = *anArray->Indices();
        for (std::size_t c = aFirst; c < anEnd; ++c) {
            // The search always finds the corner, because aUsed was made from this same range of
            // corners, and it relies on aUsed being sorted.
            const auto aVertex = std::lower_bound (aUsed.begin(), aUsed.end(), aCorners[c]) - aUsed.begin();
            anIndices.SetIndex (static_cast<Standard_Integer> (c - aFirst), static_cast<Standard_Integer> (aVertex));
        }
        anIndices.NbElements = static_cast<Standard_Integer> (anEnd - aFirst);
        anArrays[static_cast<std::size_t> (theArray)] = anArray;
    });
    myTriangles = std::move (anArrays);
    myIsPickable = true;
}

// Writes three separate vertices for each triangle, so that corners meeting at one coordinate can
// differ in normal, texture point or colour. A set with none of these takes the shared path
// instead. When there are no fan triangles, the members stay untouched and the set does not become
// pickable.
void X3DAIS_IndexedFaceSet::buildTriangles (const X3DGeometry3D_IndexedFaceSet& theSet)
{
    // Sized for the fans: n - 2 triangles per face of n vertices.
    const FanTriangles aFans (theSet);
    if (aFans.Total() <= 0) {
        return;
    }
    const bool aHasNormals = !theSet.Normal().IsNull();
    const bool aHasTexels = !theSet.TexCoord().IsNull();
    const bool aHasColorNode = !theSet.Color().IsNull();
    // Sharing vertices works only while a corner is nothing but a position, and
    // buildSharedTriangles reads the corner list three at a time, so the faces must all be
    // triangles.
    if (!aHasNormals && !aHasTexels && !aHasColorNode && theSet.IsTriangleSet() && !theSet.Coord().IsNull()) {
        buildSharedTriangles (theSet);
        return;
    }
    // Normals are stored in any case on this path; without given ones, each corner receives the
    // normal of its face.
    Graphic3d_ArrayFlags aFlags = Graphic3d_ArrayFlags_VertexNormal;
    if (aHasColorNode) { aFlags |= Graphic3d_ArrayFlags_VertexColor; }
    if (aHasTexels)    { aFlags |= Graphic3d_ArrayFlags_VertexTexel; }
    std::vector<Handle(Graphic3d_ArrayOfTriangles)> anArrays;
    std::vector<TriangleArrayData> aData;
    // All arrays are allocated before the parallel part, and aData[i] describes anArrays[i].
    // Growing either vector while tasks read them would break the filling.
    for (int aFirst = 0; aFirst < aFans.Total(); aFirst += THE_TRIANGLES_PER_ARRAY) {
        const int aNbVertices = 3 * std::min (THE_TRIANGLES_PER_ARRAY, aFans.Total() - aFirst);
        anArrays.push_back (new Graphic3d_ArrayOfTriangles (aNbVertices, 0, aFlags));
        aData.emplace_back (anArrays.back());
    }
    ParallelOverFaces (theSet.NumberOfFaces(), [&] (int theFace) {
        const int aCount = theSet.NumberOfVertices (theFace);
        // Computed once per face rather than per corner, and skipped when given normals are used
        // or the face has too few vertices to form a triangle.
        const NCollection_Vec3<float> aFaceNormal = aHasNormals || aCount < 3 ? NCollection_Vec3<float>() : theSet.FaceNormal (theFace);
        // Fans out from corner 0: a face of four vertices gives 0, 1, 2 and 0, 2, 3. The number of
        // steps has to agree with the count in FanTriangles, or a face would write into its
        // neighbour's triangles.
        for (int i = 1; i + 1 < aCount; ++i) {
            const int aTriangle = aFans.First (theFace) + i - 1;
            // The running triangle number is split into an array and a place in it, so one face's
            // fan may continue in the next array. With N triangles per array, triangle N + 2 lands
            // in array 1 at vertex 6.
            const TriangleArrayData& anArray = aData[static_cast<std::size_t> (aTriangle / THE_TRIANGLES_PER_ARRAY)];
            std::size_t aVertex = 3 * static_cast<std::size_t> (aTriangle % THE_TRIANGLES_PER_ARRAY);
            const int aCorners[3] = { 0, i, i + 1 };
            for (const int aCorner : aCorners) {
                At<Graphic3d_Vec3> (anArray.Position, anArray.PositionStride, aVertex) = ScaledFloat (theSet.Coordinate (theFace, aCorner).XYZ());
                const gp_Dir aNormal = ShadingNormal (aHasNormals ? theSet.VertexNormal (theFace, aCorner) : aFaceNormal);
                At<Graphic3d_Vec3> (anArray.Normal, anArray.NormalStride, aVertex) =
                    Graphic3d_Vec3 (static_cast<float> (aNormal.X()), static_cast<float> (aNormal.Y()), static_cast<float> (aNormal.Z()));
                if (aHasTexels) {
                    const ModelData_Point2d anUV = theSet.TexCoord (theFace, aCorner);
                    At<Graphic3d_Vec2> (anArray.Texel, anArray.TexelStride, aVertex) =
                        Graphic3d_Vec2 (static_cast<float> (anUV.X()), static_cast<float> (anUV.Y()));
                }
                if (aHasColorNode) {
                    // Vertex colours of triangles are taken as they are (no sRGB decoding).
                    const ModelData_Color aColor = theSet.VertexColor (theFace, aCorner);
                    At<Graphic3d_Vec4ub> (anArray.Color, anArray.ColorStride, aVertex) =
                        Graphic3d_Vec4ub (ToByte (aColor.R()), ToByte (aColor.G()), ToByte (aColor.B()), 255);
                }
                ++aVertex;
            }
        }
    });
    for (const Handle(Graphic3d_ArrayOfTriangles)& anArray : anArrays) {
        anArray->Attributes()->NbElements = anArray->Attributes()->NbMaxElements();
    }
    myTriangles = std::move (anArrays);
    myIsPickable = true;
}

// Built with true, the map yields coordinate indices as edge ends, which lets edges share
// vertices. If it finds no feature edge, myEdges stays null and BuildPrimitiveArrays records the
// mode as edgeless.
void X3DAIS_IndexedFaceSet::buildFeatureEdges (const X3DGeometry3D_IndexedFaceSet& theSet)
{
    X3DAIS_FeatureEdgeMap aMap (theSet, true);
    aMap.AddAllEdges();
    if (aMap.NumberOfFeatureEdges() == 0) {
        return;
    }
    // The vertices are the coordinates the edges end at, in the coordinates' order.
    std::vector<std::uint32_t> anEnds;
    anEnds.reserve (2 * aMap.NumberOfFeatureEdges());
    std::vector<std::pair<std::uint32_t, std::uint32_t>> anEdges;
    anEdges.reserve (aMap.NumberOfFeatureEdges());
    while (aMap.Next()) {
        anEdges.emplace_back (aMap.First(), aMap.Second());
        anEnds.push_back (aMap.First());
        anEnds.push_back (aMap.Second());
    }
    std::sort (anEnds.begin(), anEnds.end());
    anEnds.erase (std::unique (anEnds.begin(), anEnds.end()), anEnds.end());
    Handle(Graphic3d_ArrayOfSegments) aSegments = new Graphic3d_ArrayOfSegments (
        static_cast<Standard_Integer> (anEnds.size()), static_cast<Standard_Integer> (2 * anEdges.size()), Graphic3d_ArrayFlags_None);
    for (const std::uint32_t anIndex : anEnds) {
        aSegments->AddVertex (Scaled (theSet.Coord()->XYZ (static_cast<int> (anIndex))));
    }
    // Vertices were added in the order of anEnds, and AddEdges counts vertices from 1. With ends
    // 3, 8 and 12, coordinate 8 is at position 1 and thus becomes vertex 2.
    auto aVertexOf = [&anEnds] (std::uint32_t theIndex) {
        return static_cast<Standard_Integer> (std::lower_bound (anEnds.begin(), anEnds.end(), theIndex) - anEnds.begin()) + 1;
    };
    for (const auto& anEdge : anEdges) {
        aSegments->AddEdges (aVertexOf (anEdge.first), aVertexOf (anEdge.second));
    }
    myEdges = aSegments;
}

// Replaces whatever arrays are held with those for theMode, so arrays from an earlier mode never
// mix with the new ones. If the geometry is not an indexed face set, nothing changes.
void X3DAIS_IndexedFaceSet::BuildPrimitiveArrays (int theMode)
{
    const Handle(X3DGeometry3D_IndexedFaceSet) aSet = Handle(X3DGeometry3D_IndexedFaceSet)::DownCast (myGeometry);
    if (aSet.IsNull()) {
        return;
    }
    myTriangles.clear();
    myEdges.Nullify();
    myEdgelessMode = -1;
    const bool aShaded = IsShadedMode (theMode);
    const bool anEdged = IsEdgedMode (theMode);
    const int aNbFaces = aSet->NumberOfFaces();
    const int aTotal = aSet->TotalNumberOfFaceVertices();
    const bool aHasColorNode = !aSet->Color().IsNull();
    const bool aFeatureEdges = theMode == 3 || theMode == 4;

    // The edges first: what finding them takes is given back before the triangles are made.
    if (anEdged && aTotal != 0 && !aHasColorNode) {
        const int aNbCoords = aSet->NumberOfVertices();
        if (aNbCoords != 0 && aFeatureEdges) {
            buildFeatureEdges (*aSet);
        } else if (aNbCoords != 0) {
            // A face of n vertices has at most n segments and so needs at most 2n indices, which
            // makes twice the total a sufficient size.
            Handle(Graphic3d_ArrayOfSegments) anEdges = new Graphic3d_ArrayOfSegments (aNbCoords, 2 * aTotal, Graphic3d_ArrayFlags_None);
            for (int i = 0; i < aNbCoords; ++i) {
                anEdges->AddVertex (Scaled (aSet->Coord()->XYZ (i)));
            }
            int aNbIndices = 0;
            for (int aFace = 0; aFace < aNbFaces; ++aFace) {
                const int aCount = aSet->NumberOfVertices (aFace);
                if (aCount < 2) {
                    continue;
                }
                for (int k = 0; k < aCount; ++k) {
                    if (k + 1 == aCount && aCount == 2) {
                        break; // a two-vertex face is one segment
                    }
                    // The remainder closes the outline: for three vertices the segments are 0-1,
                    // 1-2 and 2-0. An edge shared by two faces is added once for each of them.
                    const int aNext = (k + 1) % aCount;
                    anEdges->AddEdges (aSet->CoordinateIndex (aFace, k) + 1, aSet->CoordinateIndex (aFace, aNext) + 1);
                    aNbIndices += 2;
                }
            }
            // Faces of fewer than two vertices give no segments, and an array with vertices but no
            // indices is not kept.
            if (aNbIndices > 0) {
                myEdges = anEdges;
            }
        }
    } else if (anEdged && aTotal != 0) {
        // With a colour node, the colour at one coordinate may differ between faces, so each
        // segment gets two vertices of its own and no index list is used.
        std::vector<std::pair<int, int>> anEnds;  // (face, vertex position in the face), two per segment
        if (!aFeatureEdges) {
            for (int aFace = 0; aFace < aNbFaces; ++aFace) {
                const int aCount = aSet->NumberOfVertices (aFace);
                for (int k = 0; aCount >= 2 && k < aCount; ++k) {
                    if (k + 1 == aCount && aCount == 2) {
                        break;
                    }
                    anEnds.emplace_back (aFace, k);
                    anEnds.emplace_back (aFace, (k + 1) % aCount);
                }
            }
        } else {
            // Built with false, the map gives the ends as positions within the face that Face()
            // names, which is what Coordinate and VertexColor take.
            X3DAIS_FeatureEdgeMap aMap (*aSet, false);
            aMap.AddAllEdges();
            while (aMap.Next()) {
                anEnds.emplace_back (aMap.Face(), static_cast<int> (aMap.First()));
                anEnds.emplace_back (aMap.Face(), static_cast<int> (aMap.Second()));
            }
        }
        if (!anEnds.empty()) {
            Handle(Graphic3d_ArrayOfSegments) anEdges =
                new Graphic3d_ArrayOfSegments (static_cast<Standard_Integer> (anEnds.size()), 0, Graphic3d_ArrayFlags_VertexColor);
            for (const auto& anEnd : anEnds) {
                const Standard_Integer anIndex = anEdges->AddVertex (Scaled (aSet->Coordinate (anEnd.first, anEnd.second).XYZ()));
                anEdges->SetVertexColor (anIndex, LinearByteColor (aSet->VertexColor (anEnd.first, anEnd.second)));
            }
            myEdges = anEdges;
        }
    }

    // Remembers that the search came up empty, so that Compute does not repeat it for the same
    // mode just because myEdges is null.
    if (anEdged && myEdges.IsNull()) {
        myEdgelessMode = theMode;
    }
    if (aShaded) {
        buildTriangles (*aSet);
    }
}

void X3DAIS_IndexedFaceSet::Compute (const Handle(PrsMgr_PresentationManager)&,
                                     const Handle(Prs3d_Presentation)& thePrs,
                                     const Standard_Integer theMode)
{
    thePrs->Clear (true);
    const Handle(X3DGeometry3D_IndexedFaceSet) aSet = Handle(X3DGeometry3D_IndexedFaceSet)::DownCast (myGeometry);
    if (aSet.IsNull() || theMode < 0 || theMode > 4) {
        return;
    }
    const bool aShaded = IsShadedMode (theMode);
    const bool anEdged = IsEdgedMode (theMode);
    // Either build makes everything the mode needs. If the arrays were precomputed for mode 1 and
    // mode 2 is now shown, the triangles are present but the edges are missing, and both are built
    // again.
    if (aShaded && myTriangles.empty()) {
        BuildPrimitiveArrays (theMode);
    } else if (anEdged && myEdges.IsNull() && myEdgelessMode != theMode) {
        BuildPrimitiveArrays (theMode);
    }

    Handle(Graphic3d_AspectFillArea3d) aFill = myDrawer->ShadingAspect()->Aspect();
    Handle(Graphic3d_AspectLine3d) aLine = myDrawer->LineAspect()->Aspect();
    // Has to come before the transparency test further down, which reads the material of aFill.
    X3DAIS_Helper::Convert (myAppearance, HasColorValues (*aSet), aSet->Solid(),
                            static_cast<ModelPrs_DisplayMode> (theMode), aFill, aLine);

    std::vector<Handle(Graphic3d_ArrayOfTriangles)> aValid;
    for (const Handle(Graphic3d_ArrayOfTriangles)& anArray : myTriangles) {
        if (aShaded && anArray->IsValid()) {
            aValid.push_back (anArray);
        }
    }
    if (!aValid.empty()) {
        // The arrays' boxes side by side: together they are the box that
        // adding each array with evaluation gives the group.
        std::vector<Graphic3d_BndBox4f> aBoxes (aValid.size());
        tbb::parallel_for (std::size_t (0), aValid.size(), [&aValid, &aBoxes] (std::size_t theArray) {
            const Graphic3d_Buffer& aBuffer = *aValid[theArray]->Attributes();
            Standard_Integer anIndex = 0;
            Standard_Size aStride = 0;
            const Standard_Byte* aData = aBuffer.AttributeData (Graphic3d_TOA_POS, anIndex, aStride);
            for (Standard_Integer aVertex = 0; aVertex < aBuffer.NbElements; ++aVertex) {
                const Graphic3d_Vec3& aP = *reinterpret_cast<const Graphic3d_Vec3*> (aData + aStride * std::size_t (aVertex));
                aBoxes[theArray].Add (Graphic3d_Vec4 (aP, 1.f));
            }
        });
        Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
        aGroup->SetClosed (aSet->Solid());
        aGroup->SetPrimitivesAspect (aFill);
        for (std::size_t i = 0; i < aValid.size(); ++i) {
            // Standard_False skips the group's own serial bounds evaluation, so the box computed
            // above must be combined by hand; without it the group would lack the extent of these
            // triangles.
            aGroup->AddPrimitiveArray (aValid[i], Standard_False);
            aGroup->ChangeBoundingBox().Combine (aBoxes[i]);
        }
    }
    if (anEdged && !myEdges.IsNull() && myEdges->IsValid()) {
        Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
        aGroup->SetPrimitivesAspect (aLine);
        aGroup->AddPrimitiveArray (myEdges, Standard_True);
    }
    if (aShaded) {
        // The larger of the drawer's and the material's transparency decides. Above 0.05 the
        // presentation gets a higher priority and is drawn after those of lower priority, so that
        // they can show through.
        const double aTransparency = std::max (static_cast<double> (myDrawer->ShadingAspect()->Transparency (Aspect_TOFM_FRONT_SIDE)),
                                               static_cast<double> (aFill->FrontMaterial().Transparency()));
        if (aTransparency > 0.05) {
            thePrs->SetDisplayPriority (8);
        }
    }
    // The arrays are rebuilt on the next Compute that needs them: the
    // presentation holds them until they are on the graphics card.
    // ComputeSelection makes its own data from the face set.
    myEdges.Nullify();
    myTriangles.clear();
    // With the arrays gone, the next edged Compute has to search for edges afresh. myIsPickable is
    // left set, because ComputeSelection depends on it.
    myEdgelessMode = -1;
}

// Each call uses up myIsPickable, so a further selection needs triangles to have been built again
// in between. A set flag also implies that the geometry is an indexed face set, since only the
// triangle builders set it.
void X3DAIS_IndexedFaceSet::ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                                              const Standard_Integer)
{
    if (!myIsPickable) {
        return;
    }
    myIsPickable = false;
    myTriangles.clear();
    const Handle(X3DGeometry3D_IndexedFaceSet) aSet = Handle(X3DGeometry3D_IndexedFaceSet)::DownCast (myGeometry);
    const FanTriangles aFans (*aSet);
    const int aNbCoords = aSet->NumberOfVertices();
    if (aFans.Total() <= 0 || aNbCoords <= 0) {
        return;
    }
    // The fans' corners over the coordinates, as the triangles are drawn.
    Handle(NCollection_BaseAllocator) anAllocator = Graphic3d_Buffer::DefaultAllocator();
    Handle(Graphic3d_Buffer) aVertices = new Graphic3d_Buffer (anAllocator);
    Graphic3d_Attribute aPosition = { Graphic3d_TOA_POS, Graphic3d_TOD_VEC3 };
    Handle(Graphic3d_IndexBuffer) anIndices = new Graphic3d_IndexBuffer (anAllocator);
    if (!aVertices->Init (aNbCoords, &aPosition, 1) || !anIndices->Init<std::uint32_t> (3 * aFans.Total())) {
        throw Standard_OutOfMemory ("X3DAIS_IndexedFaceSet: no memory for the picking data");
    }
    const std::vector<ModelData_Point>& aPoints = aSet->Coord()->Points();
    tbb::parallel_for (tbb::blocked_range<int> (0, aNbCoords, static_cast<int> (THE_FACE_GRAIN)), [&] (const tbb::blocked_range<int>& theRange) {
        for (int i = theRange.begin(); i != theRange.end(); ++i) {
            aVertices->ChangeValue<Graphic3d_Vec3> (i) = ScaledFloat (aPoints[static_cast<std::size_t> (i)].XYZ());
        }
    });
    // Each triangle owns three consecutive indices, so the tasks never touch the same one. For a
    // face whose fan starts at triangle 3, its second triangle (i = 2) begins at index 12.
    ParallelOverFaces (aSet->NumberOfFaces(), [&] (int theFace) {
        const int aCount = aSet->NumberOfVertices (theFace);
        for (int i = 1; i + 1 < aCount; ++i) {
            const int aFirst = 3 * (aFans.First (theFace) + i - 1);
            const int aCorners[3] = { 0, i, i + 1 };
            for (int k = 0; k < 3; ++k) {
                anIndices->SetIndex (aFirst + k, aSet->CoordinateIndex (theFace, aCorners[k]));
            }
        }
    });
    // One owner and one sensitive entity cover the whole set, so picking any triangle selects the
    // object as a whole.
    Handle(SelectMgr_EntityOwner) anOwner = new SelectMgr_EntityOwner (this, 0);
    Handle(Select3D_SensitivePrimitiveArray) aSensitive = new Select3D_SensitivePrimitiveArray (anOwner);
    // The index bounds are inclusive: two triangles have six indices and pass 0 to 5. The entity
    // joins the selection only if it accepts the triangulation.
    if (aSensitive->InitTriangulation (aVertices, anIndices, TopLoc_Location(), 0, anIndices->NbElements - 1, true, 1)) {
        theSelection->Add (aSensitive);
    }
}

}
}
