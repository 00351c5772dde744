/*
 * Converts triangle, polyline and point sets into X3D nodes and caches the nodes on the sets'
 * implementation objects. Node() for one set reuses its cached node or builds geometry through
 * Convert(), wraps it in a Shape with an appearance and adds a Transform when the set is placed.
 * Node() for a list groups the nodes of its sets and reuses the group while those nodes are the
 * same. Coordinates and triangle indices are shared with the set, while colours, normals and
 * texture coordinates are copied.
 */
#include <movri/core/X3DExp_PolyShapeConverter.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_IndexedTriangleSetImpl.hxx>
#include <movri/core/ModelData_PolyLineSet.hxx>
#include <movri/core/ModelData_PolyPointSet.hxx>
#include <movri/core/ModelData_PolyShapeList.hxx>
#include <movri/core/ModelData_PolyShapeListImpl.hxx>
#include <movri/core/ModelData_PolyVertexSetImpl.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/X3DGeometry3D_IndexedFaceSet.hxx>
#include <movri/core/X3DGrouping_Group.hxx>
#include <movri/core/X3DGrouping_Transform.hxx>
#include <movri/core/X3DRendering_LineSet.hxx>
#include <movri/core/X3DRendering_PointSet.hxx>
#include <movri/core/X3DShape_AppearanceHelper.hxx>
#include <movri/core/X3DShape_Shape.hxx>

#include <gp_Quaternion.hxx>

#include <climits>

namespace movri {

namespace {

opencascade::handle<X3DRendering_Coordinate> MakeCoordinates (const ModelData_PolyVertexSet& theSet)
{
    // The node holds the set's own coordinates: a change of the set copies
    // them first, and the node keeps them after the set is gone.
    if (theSet.NumberOfVertices() > static_cast<std::size_t> (INT_MAX)) {
        throw Base_Exception ("X3DExp_PolyShapeConverter: too many vertices for an X3D node");
    }
    opencascade::handle<X3DRendering_Coordinate> aCoord = new X3DRendering_Coordinate();
    aCoord->Share (theSet.VertexSetImpl()->SharedCoordinates());
    return aCoord;
}

opencascade::handle<X3DRendering_Color> MakeColors (const ModelData_PolyVertexSet& theSet)
{
    // A null colour node means the set has no colours of its own.
    if (!theSet.HasColors()) {
        return nullptr;
    }
    opencascade::handle<X3DRendering_Color> aColors = new X3DRendering_Color();
    for (const ModelData_Color& aC : theSet.VertexSetImpl()->Colors()) {
        aColors->Append (aC);
    }
    return aColors;
}

opencascade::handle<X3DCore_X3DNode> Place (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                            const ModelData_Transformation& theTrsf)
{
    // An identity placement adds no level to the tree: the node itself is returned.
    if (theTrsf.IsIdentity()) {
        return theNode;
    }
    const gp_Trsf& aTrsf = theTrsf.ToOCC();
    opencascade::handle<X3DGrouping_Transform> aTransform = new X3DGrouping_Transform();
    aTransform->SetTranslation (aTrsf.TranslationPart());
    gp_XYZ anAxis;
    double anAngle = 0.;
    gp_Vec anAxisVec;
    aTrsf.GetRotation().GetVectorAndAngle (anAxisVec, anAngle);
    anAxis = anAxisVec.XYZ();
    // The rotation is left unset when there is no angle or no usable axis. The limit applies to
    // the squared length, so it stands for an axis length of 1e-14.
    if (anAngle != 0. && anAxis.SquareModulus() > 1e-28) {
        aTransform->SetRotation (anAxis, anAngle);
    }
    const double aScale = std::abs (aTrsf.ScaleFactor());
    if (aScale > 0. && aScale != 1.) {
        aTransform->SetScale (aScale);
    }
    aTransform->AddChild (theNode);
    return aTransform;
}

opencascade::handle<X3DCore_X3DNode> MakeNode (const ModelData_PolyVertexSet& theSet)
{
    opencascade::handle<X3DRendering_X3DGeometryNode> aGeometry;
    // Lines and points are converted as unlit; only the triangle branch clears the flag.
    bool anUnlit = true;
    const int aType = theSet.TypeId();
    if (aType == ModelData_IndexedTriangleSet::GetTypeId()) {
        aGeometry = X3DExp_PolyShapeConverter::Convert (ModelData_IndexedTriangleSet::Cast (theSet));
        anUnlit = false;
    } else if (aType == ModelData_PolyLineSet::GetTypeId()) {
        aGeometry = X3DExp_PolyShapeConverter::Convert (ModelData_PolyLineSet::Cast (theSet));
    } else if (aType == ModelData_PolyPointSet::GetTypeId()) {
        aGeometry = X3DExp_PolyShapeConverter::Convert (ModelData_PolyPointSet::Cast (theSet));
    }
    // Reached for a set type not handled above, and for sets that Convert() finds to have nothing
    // to draw, such as triangles without faces.
    if (aGeometry.IsNull()) {
        return nullptr;
    }
    opencascade::handle<X3DShape_Shape> aShape =
        new X3DShape_Shape (aGeometry, X3DShape_AppearanceHelper::Convert (theSet.Appearance(), anUnlit));
    // The placement goes around the Shape, so the shared coordinates stay in the set's local
    // system.
    return Place (aShape, theSet.VertexSetImpl()->Transformation());
}

}

opencascade::handle<X3DGeometry3D_IndexedFaceSet> X3DExp_PolyShapeConverter::Convert (const ModelData_IndexedTriangleSet& theSet)
{
    // Besides empty sets, this stops vertices without faces from becoming a face set that draws
    // nothing.
    if (theSet.IsEmpty() || theSet.NumberOfFaces() == 0) {
        return nullptr;
    }
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = new X3DGeometry3D_IndexedFaceSet();
    aFaceSet->SetCoord (MakeCoordinates (theSet));
    aFaceSet->SetColor (MakeColors (theSet));
    const std::size_t aNbFaces = theSet.NumberOfFaces();
    const std::size_t aNbVertices = theSet.NumberOfVertices();
    // Hands over the set's index array instead of adding the triangles one by one.
    aFaceSet->SetTriangles (theSet.TriangleSetImpl()->SharedIndices());
    // Normals and UV coordinates are per vertex in both models; gather them
    // by vertex index through the faces that use each vertex.
    if (theSet.HasNormals() || theSet.HasUVCoordinates()) {
        // The arrays have one slot per vertex, or none if the attribute is absent, so empty()
        // serves as the flag in the loop. Slots of vertices that no face uses stay zero, which
        // keeps the lists aligned with the coordinates.
        std::vector<NCollection_Vec3<float>> aNormals (theSet.HasNormals() ? aNbVertices : 0);
        std::vector<gp_XY> anUV (theSet.HasUVCoordinates() ? aNbVertices : 0, gp_XY (0., 0.));
        for (std::size_t f = 0; f < aNbFaces; ++f) {
            for (int k = 0; k < 3; ++k) {
                // A vertex shared by several faces is written once for each use, and the last
                // write stays. If faces 0 and 1 both use vertex 2, slot 2 ends with the value read
                // through face 1.
                const std::size_t anIndex = theSet.CoordinateIndex (f, k);
                if (!aNormals.empty()) {
                    const ModelData_Vector aN = theSet.VertexNormal (f, k);
                    aNormals[anIndex] = NCollection_Vec3<float> (static_cast<float> (aN.X()), static_cast<float> (aN.Y()),
                                                                 static_cast<float> (aN.Z()));
                }
                if (!anUV.empty()) {
                    anUV[anIndex] = theSet.UVCoordinate (f, k).XY();
                }
            }
        }
        if (!aNormals.empty()) {
            opencascade::handle<X3DRendering_Normal> aNode = new X3DRendering_Normal();
            // The cast cannot overflow, as MakeCoordinates() has already thrown for more than
            // INT_MAX vertices.
            aNode->Reserve (static_cast<int> (aNbVertices));
            for (const auto& aN : aNormals) { aNode->Append (aN); }
            aFaceSet->SetNormal (aNode);
        }
        if (!anUV.empty()) {
            opencascade::handle<X3DTexturing_TextureCoordinate> aNode = new X3DTexturing_TextureCoordinate();
            aNode->Reserve (static_cast<int> (aNbVertices));
            for (const auto& aP : anUV) { aNode->Append (aP); }
            aFaceSet->SetTexCoord (aNode);
        }
    }
    return aFaceSet;
}

opencascade::handle<X3DRendering_LineSet> X3DExp_PolyShapeConverter::Convert (const ModelData_PolyLineSet& theSet)
{
    if (theSet.IsEmpty() || theSet.NumberOfPolyLines() == 0) {
        return nullptr;
    }
    opencascade::handle<X3DRendering_LineSet> aLineSet = new X3DRendering_LineSet();
    aLineSet->SetCoord (MakeCoordinates (theSet));
    aLineSet->SetColor (MakeColors (theSet));
    // The counts split the coordinate list into consecutive runs, so the polylines must be in
    // vertex order. Counts 3 and 2 mean vertices 0 to 2 for the first line and 3 to 4 for the
    // second.
    for (std::size_t p = 0; p < theSet.NumberOfPolyLines(); ++p) {
        aLineSet->AddVertexCount (static_cast<int> (theSet.NumberOfVertices (p)));
    }
    return aLineSet;
}

opencascade::handle<X3DRendering_PointSet> X3DExp_PolyShapeConverter::Convert (const ModelData_PolyPointSet& theSet)
{
    if (theSet.IsEmpty()) {
        return nullptr;
    }
    opencascade::handle<X3DRendering_PointSet> aPointSet = new X3DRendering_PointSet();
    // No counts or indices are needed, because each coordinate is a point by itself.
    aPointSet->SetCoord (MakeCoordinates (theSet));
    aPointSet->SetColor (MakeColors (theSet));
    return aPointSet;
}

opencascade::handle<X3DCore_X3DNode> X3DExp_PolyShapeConverter::Node (const ModelData_PolyVertexSet& theSet)
{
    if (theSet.IsEmpty()) {
        return nullptr;
    }
    // The cached node holds appearance and placement as well as geometry, so a change to any of
    // these must clear it. The setter works through a const pointer because caching does not alter
    // the set's content.
    const ModelData_PolyVertexSetImpl* anImpl = theSet.VertexSetImpl();
    opencascade::handle<X3DCore_X3DNode> aNode = opencascade::handle<X3DCore_X3DNode>::DownCast (anImpl->X3DNode());
    if (aNode.IsNull()) {
        // MakeNode() may return null, and storing null leaves the cache empty, so the next call
        // tries again.
        aNode = MakeNode (theSet);
        anImpl->SetX3DNode (aNode);
    }
    return aNode;
}

opencascade::handle<X3DCore_X3DNode> X3DExp_PolyShapeConverter::Node (const ModelData_PolyShapeList& theList)
{
    const ModelData_PolyShapeListImpl* anImpl = theList.ListImpl();
    if (anImpl == nullptr) {
        return nullptr;
    }
    std::vector<opencascade::handle<X3DCore_X3DNode>> aChildren;
    for (const ModelData_PolyVertexSet& aSet : anImpl->Sets()) {
        // Repeated calls for an unchanged set return the same handle, which the comparison with
        // the cached group below depends on.
        const opencascade::handle<X3DCore_X3DNode> aChild = Node (aSet);
        if (!aChild.IsNull()) {
            aChildren.push_back (aChild);
        }
    }
    // A list whose sets give no nodes yields null, not an empty group.
    if (aChildren.empty()) {
        return nullptr;
    }
    // The cached group stays valid while it holds exactly the sets' current
    // nodes: a changed set has dropped (and now rebuilt) its own node.
    const opencascade::handle<X3DGrouping_Group> aCached = opencascade::handle<X3DGrouping_Group>::DownCast (anImpl->X3DNode());
    // Compares handles, their order and their number, not geometry. A cached group of nodes a, b
    // is rebuilt if b was replaced, if the order is now b, a, or if a set was added or removed.
    if (!aCached.IsNull() && aCached->Children() == aChildren) {
        return opencascade::handle<X3DCore_X3DNode> (aCached.get());
    }
    // A new group is made instead of editing the cached one, so anyone still holding the old group
    // keeps its children unchanged.
    opencascade::handle<X3DGrouping_Group> aGroup = new X3DGrouping_Group();
    for (const auto& aChild : aChildren) {
        aGroup->AddChild (aChild);
    }
    anImpl->SetX3DNode (aGroup);
    return aGroup;
}

}
