/*
 * Joins several indexed face sets into one by appending their vertices and shifting their face
 * indices. A first pass counts the elements and decides which attributes every contributing set
 * can supply; a second pass copies the data. An attribute missing from one set with vertices is
 * dropped for the whole result, since the merged lists must stay aligned with the coordinates.
 */
#include <movri/core/X3DExp_IndexedFaceSetMerger.hxx>

#include <movri/core/X3DGeometry3D_IndexedFaceSetHelper.hxx>

namespace movri {

X3DExp_IndexedFaceSetMerger::FaceSetHandle
X3DExp_IndexedFaceSetMerger::Merge (const FaceSetList& theFaceSets, bool theToKeepAttributes)
{
    FaceSetHandle aResult = new X3DGeometry3D_IndexedFaceSet();
    bool aHasNormals = theToKeepAttributes, aHasTexCoords = theToKeepAttributes, aHasColors = theToKeepAttributes;
    bool aSolid = true, anAny = false;
    int aNbCoords = 0, aNbFaces = 0, aNbIndices = 0;
    for (const auto& aSet : theFaceSets) {
        if (aSet.IsNull()) {
            continue;
        }
        anAny = true;
        // One non-solid set makes the result non-solid. Sets without vertices count here as well,
        // since they are skipped only further down.
        aSolid = aSolid && aSet->Solid();
        const int aSize = aSet->NumberOfVertices();
        aNbCoords += aSize;
        aNbFaces += aSet->NumberOfFaces();
        aNbIndices += aSet->TotalNumberOfFaceVertices();
        // A set without vertices has nothing to colour or shade, so it does not veto the
        // attributes of the others.
        if (aSize == 0) {
            continue;
        }
        // An attribute list shorter than the coordinates cannot be merged as
        // it is indexed like them.
        aHasNormals = aHasNormals && !aSet->Normal().IsNull() && aSet->Normal()->Size() >= aSize;
        aHasTexCoords = aHasTexCoords && !aSet->TexCoord().IsNull() && aSet->TexCoord()->Size() >= aSize;
        // Only X3DRendering_Color can be merged; another colour node type turns colours off. The
        // list may be shorter than the coordinates but not empty, because the copy falls back on
        // its last entry.
        const opencascade::handle<X3DRendering_Color> aColor = opencascade::handle<X3DRendering_Color>::DownCast (aSet->Color());
        aHasColors = aHasColors && !aColor.IsNull() && !aColor->IsEmpty();
    }
    // Without anAny, a list that is empty or holds only null handles would come out as solid.
    aResult->SetSolid (anAny && aSolid);
    // This early result has no coordinate node at all, so callers must expect Coord() to be null.
    if (aNbCoords == 0) {
        return aResult;
    }

    opencascade::handle<X3DRendering_Coordinate> aCoord = new X3DRendering_Coordinate();
    aCoord->Reserve (aNbCoords);
    opencascade::handle<X3DRendering_Normal> aNormal = aHasNormals ? new X3DRendering_Normal() : nullptr;
    opencascade::handle<X3DTexturing_TextureCoordinate> aTex = aHasTexCoords ? new X3DTexturing_TextureCoordinate() : nullptr;
    opencascade::handle<X3DRendering_Color> aColors = aHasColors ? new X3DRendering_Color() : nullptr;
    aResult->ReserveFaces (aNbFaces, aNbIndices);

    std::vector<int> aFace;
    // Number of vertices already appended from earlier sets. If the first set has 4 vertices,
    // index 2 of the second set becomes 6.
    int anOffset = 0;
    for (const auto& aSet : theFaceSets) {
        if (aSet.IsNull()) {
            continue;
        }
        const int aSize = aSet->NumberOfVertices();
        for (int i = 0; i < aSize; ++i) {
            aCoord->Append (aSet->Coord()->XYZ (i));
            if (aHasNormals) { aNormal->Append (aSet->Normal()->Value (i)); }
            if (aHasTexCoords) { aTex->Append (aSet->TexCoord()->XY (i)); }
            if (aHasColors) {
                const opencascade::handle<X3DRendering_Color> aSrc = opencascade::handle<X3DRendering_Color>::DownCast (aSet->Color());
                // A short colour list is extended with its last entry: 2 colours over 4 vertices
                // use entries 0, 1, 1, 1.
                aColors->Append (aSrc->RGBA (i < aSrc->Size() ? i : aSrc->Size() - 1));
            }
        }
        const int aFaces = aSet->NumberOfFaces();
        for (int f = 0; f < aFaces; ++f) {
            // Faces keep their own vertex count, so polygons are not split into triangles.
            const int aCount = aSet->NumberOfVertices (f);
            aFace.resize (static_cast<size_t> (aCount));
            for (int k = 0; k < aCount; ++k) {
                aFace[static_cast<size_t> (k)] = aSet->CoordinateIndex (f, k) + anOffset;
            }
            aResult->AddFace (aFace);
        }
        // Advances only after the faces of this set are written, because their indices need the
        // offset from before its vertices.
        anOffset += aSize;
    }
    aResult->SetCoord (aCoord);
    // Dropped attributes are passed on as null handles.
    aResult->SetNormal (aNormal);
    aResult->SetTexCoord (aTex);
    aResult->SetColor (aColors);
    return aResult;
}

}
