// Matrix slots, ranges of merged arrays and their draw counts, tokens and
// instancing, proxy structures and groups: the batching renderer's CPU side.
#include "BatchingTestFixture.hxx"

#include <Graphic3d_ArrayOfPoints.hxx>
#include <Graphic3d_AspectMarker3d.hxx>
#include <TopLoc_Datum3D.hxx>
#include <gp_Quaternion.hxx>

#include <algorithm>
#include <set>

namespace movri {
namespace internal {
namespace test {

namespace {
//! A new group of the structure under a red fill aspect, holding one triangle array.
Handle(Graphic3d_Group) ShadedGroupOf (const Handle(ModelPrs_OCCOpenGlStructure)& theStructure)
{
    // The aspect goes in before the array, because the group's aspect decides whether an array is
    // placed in a merged array or stays a plain element. Triangles (4, 6) gives 4 vertices and 6
    // indices, two triangles, a count that later checks rely on.
    const Handle(Graphic3d_Group) aGroup = theStructure->NewGroup();
    aGroup->SetGroupPrimitivesAspect (BatchingFixture::FillAspect());
    aGroup->AddPrimitiveArray (BatchingFixture::Triangles (4, 6));
    return aGroup;
}

//! A shaded group in theStructure, which is displayed and visible.
void ShowShaded (const Handle(ModelPrs_OCCOpenGlStructure)& theStructure, const Handle(ModelPrs_OCCOpenGlProxyCStructure)& theProxy)
{
    // The two display fields are set by hand and must be in place before OnVisibilityChanged is
    // called. The matrix itself is not checked until the caller has run ApplyDirtyTokens.
    ShadedGroupOf (theStructure);
    theProxy->stick = 1;
    theProxy->visible = 1;
    theProxy->OnVisibilityChanged();
}

// Copies the free ranges into a vector so that a test can address them by position; the copy is a
// snapshot and does not follow later placing or freeing.
std::vector<ModelPrs_OCCOpenGlArrayRange> FreeList (const ModelPrs_OCCOpenGlPrimitiveArray& theArray)
{
    return std::vector<ModelPrs_OCCOpenGlArrayRange> (theArray.Free().begin(), theArray.Free().end());
}

//! Shows a slot as the renderer's draw does: writes the matrix, refreshes its arrays.
void Show (const MatrixPtr& theMatrix, const gp_Trsf& theTrsf = gp_Trsf())
{
    // The arrays are refreshed only when WriteMatrix returns true. Draw counts follow the visible
    // slots through this refresh, so a test that writes a matrix without it would still see the
    // old counts.
    if (theMatrix->Buffer()->WriteMatrix (theMatrix->Slot(), theTrsf)) {
        theMatrix->RefreshArrays();
    }
}
}

// A slot stays taken as long as its MatrixPtr lives, so the test keeps all pointers in a vector to
// fill a whole buffer.
TEST_F (BatchingFixture, SlotsStartAtOneAndAFullBufferOpensAnother)
{
    std::vector<MatrixPtr> aHeld;
    aHeld.push_back (myRenderer->AllocateMatrix (1));
    EXPECT_EQ (aHeld.front()->Slot(), 1);
    // A matrix id is four times the slot, since a matrix takes four texels, one for each column:
    // slot 1 begins at texel 4.
    EXPECT_EQ (aHeld.front()->MatrixId(), 4);
    EXPECT_TRUE (aHeld.front()->IsZero());
    const Handle(ModelPrs_OCCOpenGlMatrixBuffer) aFirst = aHeld.front()->Buffer();
    EXPECT_TRUE (aFirst->Is16BitIds());
    // 16384 slots of four texels make 65536 ids. The last slot, 16383, has id 65532, which still
    // fits into 16 bits.
    EXPECT_EQ (aFirst->Capacity(), 16384);

    // Slot 0 is reserved, so a buffer hands out one slot less than its capacity. With one matrix
    // already held, the loop stops at 16383 held matrices, in slots 1 to 16383.
    while (static_cast<int> (aHeld.size()) < ModelPrs_OCCOpenGlMatricesManager::THE_DEFAULT_CAPACITY - 1) {
        aHeld.push_back (myRenderer->AllocateMatrix (1));
    }
    EXPECT_EQ (aHeld.back()->Slot(), 16383);
    EXPECT_EQ (aFirst->NbFree(), 0);
    // The 16,384th allocation while all are held.
    aHeld.push_back (myRenderer->AllocateMatrix (1));
    EXPECT_NE (aHeld.back()->Buffer(), aFirst);
    // The new buffer counts from 1 again, so a slot number alone does not identify a matrix; it
    // takes the buffer and the slot together.
    EXPECT_EQ (aHeld.back()->Slot(), 1);
    // The manager keeps its buffers by matrix kind, and kind 1 now has the full one and the new
    // one.
    EXPECT_EQ (myRenderer->MatricesManager().Buffers().at (1).size(), 2u);

    // Another kind never shares a buffer.
    const MatrixPtr anOther = myRenderer->AllocateMatrix (2);
    EXPECT_EQ (anOther->Slot(), 1);
    EXPECT_NE (anOther->Buffer(), aFirst);
}

// Takes slots 1, 2 and 3 and frees the middle one, so that a lower free slot competes with the
// untouched ones from 4 on.
TEST_F (BatchingFixture, TheLowestFreedSlotIsReusedAndHoldsZeros)
{
    MatrixPtr aOne   = myRenderer->AllocateMatrix (1);
    MatrixPtr aTwo   = myRenderer->AllocateMatrix (1);
    MatrixPtr aThree = myRenderer->AllocateMatrix (1);
    const Handle(ModelPrs_OCCOpenGlMatrixBuffer) aBuffer = aTwo->Buffer();
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (1.0, 2.0, 3.0));
    EXPECT_TRUE (aBuffer->WriteMatrix (2, aMove));
    EXPECT_FALSE (aBuffer->IsZero (2));
    // Compared as a difference, so the check does not depend on whether the reserved slot is part
    // of the count.
    const int aUsed = aBuffer->NbUsed();
    // aTwo is the only holder of slot 2, so resetting it gives the slot back at once.
    aTwo.reset();
    EXPECT_EQ (aBuffer->NbUsed(), aUsed - 1);
    EXPECT_FALSE (aBuffer->IsUsed (2));

    const MatrixPtr aNext = myRenderer->AllocateMatrix (1);
    EXPECT_EQ (aNext->Slot(), 2);
    EXPECT_TRUE (aNext->IsZero());
    // The old translation (1, 2, 3) stood in elements 12 to 14. If it survived, a new owner that
    // has not been shown yet would draw its vertices at the former owner's place instead of
    // collapsing them.
    for (int anIter = 0; anIter < ModelPrs_OCCOpenGlMatrixBuffer::THE_FLOATS_PER_MATRIX; ++anIter) {
        EXPECT_EQ (aBuffer->Matrix (2)[anIter], 0.0f);
    }
    // Slot 0 stays reserved and zero.
    EXPECT_TRUE (aBuffer->IsUsed (0));
    // Element 15 is 1 in a written placement, so 0 here tells the reserved slot from one that
    // holds an identity.
    EXPECT_EQ (aBuffer->Matrix (0)[15], 0.0f);
}

TEST_F (BatchingFixture, AMatrixHoldsTheWholePlacementColumnMajor)
{
    const MatrixPtr aMatrix = myRenderer->AllocateMatrix (1);
    const Handle(ModelPrs_OCCOpenGlMatrixBuffer) aBuffer = aMatrix->Buffer();
    gp_Trsf aTurn;
    // The axis is tilted and passes beside the origin, so the rotation fills the off-diagonal
    // elements and brings a translation of its own. A transposed matrix or a lost translation part
    // cannot pass unnoticed.
    aTurn.SetRotation (gp_Ax1 (gp_Pnt (1.0, 0.0, 0.0), gp_Dir (0.0, 0.3, 1.0)), 0.7);
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (10.0, -20.0, 30.0));
    gp_Trsf aScale;
    aScale.SetScale (gp_Pnt (0.0, 0.0, 0.0), 2.5);

    // The products apply from right to left: scale, then turn, then move. The second pass
    // overwrites the same slot and checks that the scale factor is part of the stored columns.
    for (const gp_Trsf& aTrsf : { aMove * aTurn, aMove * aTurn * aScale }) {
        Show (aMatrix, aTrsf);
        const float* aData = aBuffer->Matrix (aMatrix->Slot());
        // Column-major: texel c holds column c; the last row is (0, 0, 0, 1).
        EXPECT_EQ (aData[3], 0.0f);
        EXPECT_EQ (aData[7], 0.0f);
        EXPECT_EQ (aData[11], 0.0f);
        EXPECT_EQ (aData[15], 1.0f);
        const gp_Pnt aPoint (3.0, -4.0, 5.0);
        const gp_Pnt anExpected = aPoint.Transformed (aTrsf);
        // Multiplies the point by hand, as a shader would: for row 0 this is aData[0] * 3 +
        // aData[4] * -4 + aData[8] * 5 + aData[12]. Coord counts from 1, hence aRow + 1. The
        // tolerance covers the matrix being stored in single precision.
        for (int aRow = 0; aRow < 3; ++aRow) {
            const double aValue = aData[aRow] * aPoint.X() + aData[4 + aRow] * aPoint.Y() + aData[8 + aRow] * aPoint.Z()
                                + aData[12 + aRow];
            EXPECT_NEAR (aValue, anExpected.Coord (aRow + 1), 1.0e-4);
        }
    }
}

// Follows one source from choosing the merged array, through placing a range in it, to filling
// that range.
TEST_F (BatchingFixture, PlacingIntoANewArrayLeavesTheRestFree)
{
    const MatrixPtr aMatrix = myRenderer->AllocateMatrix (1);
    const Handle(ModelPrs_OCCOpenGlRendererGroup) aGroup = ShadedGroup();
    const Handle(Graphic3d_ArrayOfTriangles) aSource = Triangles (6, 10);
    ModelPrs_OCCOpenGlPrimitiveArray* anArray = ArrayFor (aGroup, aMatrix, aSource);
    ASSERT_NE (anArray, nullptr);
    EXPECT_TRUE (anArray->IsEmpty());
    // PlaceArray takes the index count first and the vertex count second, the reverse of Triangles
    // (6, 10) above.
    const ArrayPtr aRange = anArray->PlaceArray (aMatrix, 10, 6);
    ASSERT_TRUE (aRange);
    EXPECT_EQ (aRange->FirstIndex(), 0);
    // Vertex 0 is reserved in a merged array, so the first range starts at vertex 1, while its
    // indices start at 0.
    EXPECT_EQ (aRange->FirstVertex(), 1);
    const std::vector<ModelPrs_OCCOpenGlArrayRange> aFree = FreeList (*anArray);
    ASSERT_EQ (aFree.size(), 1u);
    // A range reads as first index, index count, first vertex, vertex count. After 10 indices and
    // 6 vertices the rest starts at index 10 and vertex 7; 10 + 65526 gives 65536 indices in all,
    // and 7 + 21839 gives 21846 vertices with the reserved one.
    EXPECT_EQ (aFree[0], (ModelPrs_OCCOpenGlArrayRange { 10, 65526, 7, 21839 }));
    for (int aVertex = 1; aVertex <= 6; ++aVertex) {
        // Placing alone writes the matrix id to each vertex of the range, before Fill is called;
        // this ties the vertices to their slot.
        EXPECT_EQ (anArray->MatrixIds()->Id (aVertex), 4 * aMatrix->Slot());
    }
    // A vertex outside the ranges has id 0, the reserved zero matrix, so it cannot show up
    // anywhere.
    EXPECT_EQ (anArray->MatrixIds()->Id (7), 0);

    // Filling rebases the source indices onto the range's first vertex.
    aRange->Fill (aSource->Indices(), aSource->Attributes(), 0, 10, 0, 6, 0, 0);
    for (int anIter = 0; anIter < 10; ++anIter) {
        // The range starts at vertex 1, so a source index 0 becomes 1 and a source index 5 becomes
        // 6.
        EXPECT_EQ (anArray->Indices()->Index (anIter), 1 + aSource->Indices()->Index (anIter));
    }
    // A source of another attribute layout gets an array of its own.
    Handle(Graphic3d_ArrayOfTriangles) aBare = new Graphic3d_ArrayOfTriangles (3, 3, Graphic3d_ArrayFlags_None);
    aBare->AddVertex (0.0, 0.0, 0.0);
    aBare->AddVertex (1.0, 0.0, 0.0);
    aBare->AddVertex (0.0, 1.0, 0.0);
    aBare->AddEdges (1, 2, 3);
    EXPECT_NE (ArrayFor (aGroup, aMatrix, aBare), anArray);
}

// Sets up two freed gaps of different shape and asks for a range that fits in both.
TEST_F (BatchingFixture, TheFirstFittingFreeRangeWinsUnlessALaterOneIsSmallerInBoth)
{
    const MatrixPtr aMatrix = myRenderer->AllocateMatrix (1);
    ModelPrs_OCCOpenGlPrimitiveArray* anArray = ArrayFor (ShadedGroup(), aMatrix, Triangles (3, 3));
    // The ranges lie one after another: aFirst has indices 0 to 99 and vertices 1 to 50, aGapOne
    // indices 100 to 109, aSecond indices 110 to 189 and vertices 61 to 120, aGapTwo indices 190
    // to 199. The two small ranges stay alive so that the freed ones cannot merge with each other
    // or with the free tail.
    ArrayPtr aFirst  = anArray->PlaceArray (aMatrix, 100, 50);
    const ArrayPtr aGapOne = anArray->PlaceArray (aMatrix, 10, 10);
    ArrayPtr aSecond = anArray->PlaceArray (aMatrix, 80, 60);
    const ArrayPtr aGapTwo = anArray->PlaceArray (aMatrix, 10, 10);
    aFirst.reset();
    aSecond.reset();
    // 80 indices and 50 vertices fit the first gap of 100 and 50. The second gap has 80 and 60:
    // fewer indices but more vertices, so it is not smaller in both and the first gap is kept.
    const ArrayPtr aChosen = anArray->PlaceArray (aMatrix, 80, 50);
    ASSERT_TRUE (aChosen);
    EXPECT_EQ (aChosen->FirstIndex(), 0);
    EXPECT_EQ (aChosen->FirstVertex(), 1);
}

// Frees the outer two of three neighbours and then the middle one, so that the last step has to
// merge on both sides.
TEST_F (BatchingFixture, FreedNeighboursMergeIntoOneRange)
{
    const MatrixPtr aMatrix = myRenderer->AllocateMatrix (1);
    ModelPrs_OCCOpenGlPrimitiveArray* anArray = ArrayFor (ShadedGroup(), aMatrix, Triangles (3, 3));
    // aA takes indices 0 to 29 and vertices 1 to 10, aB indices 30 to 89 and vertices 11 to 30, aC
    // indices 90 to 179 and vertices 31 to 60.
    ArrayPtr aA = anArray->PlaceArray (aMatrix, 30, 10);
    ArrayPtr aB = anArray->PlaceArray (aMatrix, 60, 20);
    ArrayPtr aC = anArray->PlaceArray (aMatrix, 90, 30);
    // Stays alive behind aC, so that the freed ranges do not run into the free tail of the array.
    const ArrayPtr aLast = anArray->PlaceArray (aMatrix, 3, 3);
    aA.reset();
    aC.reset();
    // The three are aA's range, aC's range and the tail; aB still parts the first two.
    EXPECT_EQ (anArray->Free().size(), 3u);
    aB.reset();
    const std::vector<ModelPrs_OCCOpenGlArrayRange> aFree = FreeList (*anArray);
    ASSERT_EQ (aFree.size(), 2u);
    // 30 + 60 + 90 gives 180 indices and 10 + 20 + 30 gives 60 vertices; the second entry is the
    // tail behind aLast.
    EXPECT_EQ (aFree[0], (ModelPrs_OCCOpenGlArrayRange { 0, 180, 1, 60 }));
    // The freed indices name the reserved vertex 0.
    EXPECT_EQ (anArray->Indices()->Index (45), 0);
}

// Either count alone, vertices or indices, is enough to widen the indices, and each is tried with
// the other kept small.
TEST_F (BatchingFixture, LargeSourcesGetThirtyTwoBitIndices)
{
    const MatrixPtr aMatrix = myRenderer->AllocateMatrix (1);
    const Handle(ModelPrs_OCCOpenGlRendererGroup) aGroup = ShadedGroup();
    // Few indices over many vertices: vertex numbers would pass the 16-bit range.
    ModelPrs_OCCOpenGlPrimitiveArray* aWide = aGroup->AddArray (aGroup->Aspects(), aMatrix->Buffer(), Graphic3d_TOPA_TRIANGLES,
                                                                Handle(Graphic3d_IndexBuffer)(), Triangles (3, 3)->Attributes(),
                                                                30, 70000);
    // The capacity grows to the request instead of staying at the default size, so a source that
    // is too large for a default array can still be placed whole.
    EXPECT_EQ (aWide->VertexCapacity(), 70000);
    // The stride is the size of one index in bytes, 4 for 32-bit indices.
    EXPECT_EQ (aWide->Indices()->Stride, 4);
    const ArrayPtr aRange = aWide->PlaceArray (aMatrix, 30, 70000);
    ASSERT_TRUE (aRange);
    // An index that names a vertex past 65535 is stored whole.
    aRange->Fill (Handle(Graphic3d_IndexBuffer)(), Triangles (3, 3)->Attributes(), 0, 1, 0, 0, 0, 69990);
    EXPECT_EQ (aWide->Indices()->Index (0), aRange->FirstVertex() + 69990);

    // Now the index count is the large one. The indices are 32-bit here too, although the numbers
    // of 30 vertices would fit into 16 bits.
    ModelPrs_OCCOpenGlPrimitiveArray* aLong = aGroup->AddArray (aGroup->Aspects(), aMatrix->Buffer(), Graphic3d_TOPA_TRIANGLES,
                                                                Handle(Graphic3d_IndexBuffer)(), Triangles (3, 3)->Attributes(),
                                                                70002, 30);
    EXPECT_NE (aLong, aWide);
    EXPECT_EQ (aLong->IndexCapacity(), 70002);
    EXPECT_EQ (aLong->Indices()->Stride, 4);
}

// The draw counts reach from the start of the array to the end of the last range whose slot is
// shown. Three equal ranges, each under its own slot, make the steps easy to follow.
TEST_F (BatchingFixture, DrawCountsEndWithTheLastVisibleRange)
{
    std::vector<MatrixPtr> aMatrices = { myRenderer->AllocateMatrix (1), myRenderer->AllocateMatrix (1),
                                         myRenderer->AllocateMatrix (1) };
    ModelPrs_OCCOpenGlPrimitiveArray* anArray = ArrayFor (ShadedGroup(), aMatrices[0], Triangles (3, 3));
    std::vector<ArrayPtr> aRanges;
    for (const MatrixPtr& aMatrix : aMatrices) {
        // The ranges take indices 0 to 5, 6 to 11 and 12 to 17, and vertices 1 to 4, 5 to 8 and 9
        // to 12.
        aRanges.push_back (anArray->PlaceArray (aMatrix, 6, 4));
    }
    // Hidden slots: placing changes nothing.
    EXPECT_TRUE (anArray->IsEmpty());
    EXPECT_EQ (anArray->NbDrawnIndices(), 0);
    for (const MatrixPtr& aMatrix : aMatrices) {
        Show (aMatrix);
    }
    EXPECT_EQ (anArray->NbDrawnIndices(), 18);
    // Three times 4 vertices and the reserved vertex 0 make 13, just as two ranges make 9 below.
    EXPECT_EQ (anArray->NbDrawnVertices(), 13);

    aMatrices[2]->Hide();
    EXPECT_EQ (anArray->NbDrawnIndices(), 12);
    EXPECT_EQ (anArray->NbDrawnVertices(), 9);
    // A hidden range before a visible one stays drawn and collapses through its zero matrix.
    aMatrices[0]->Hide();
    EXPECT_EQ (anArray->NbDrawnIndices(), 12);
    aMatrices[1]->Hide();
    // Slot 0 of aMatrices is hidden already, so the counts do not stop at its 6 indices but fall
    // to nothing. The vertex count ends at 1, the reserved vertex.
    EXPECT_EQ (anArray->NbDrawnIndices(), 0);
    EXPECT_EQ (anArray->NbDrawnVertices(), 1);
    EXPECT_TRUE (anArray->IsEmpty());

    Show (aMatrices[2]);
    // Only the last range is visible, yet the count is 18, because the two hidden ranges before it
    // are within the drawn stretch.
    EXPECT_EQ (anArray->NbDrawnIndices(), 18);
    // Removing the last range pulls the counts back.
    aRanges[2].reset();
    // The slot aMatrices[2] is still shown, but it has no range left here and the other two slots
    // are hidden.
    EXPECT_EQ (anArray->NbDrawnIndices(), 0);
    Show (aMatrices[1]);
    EXPECT_EQ (anArray->NbDrawnIndices(), 12);
}

// An array without ranges is not destroyed at once. It is put on its group's list of emptied
// arrays and can be taken up again from there.
TEST_F (BatchingFixture, AnArrayThatLostItsLastRangeIsEmptiedAndItsGroupGoes)
{
    const MatrixPtr aMatrix = myRenderer->AllocateMatrix (1);
    const Handle(ModelPrs_OCCOpenGlRendererGroup) aGroup = ShadedGroup();
    ModelPrs_OCCOpenGlPrimitiveArray* anArray = ArrayFor (aGroup, aMatrix, Triangles (3, 3));
    ArrayPtr aRange = anArray->PlaceArray (aMatrix, 3, 3);
    EXPECT_EQ (aGroup->NbArrays(), 1);
    aRange.reset();
    // The array still belongs to the group at this point, but HasDrawnArrays no longer counts it.
    ASSERT_EQ (aGroup->EmptiedArrays().size(), 1u);
    EXPECT_FALSE (aGroup->HasDrawnArrays());
    // Until the next draw it is taken back rather than made again.
    EXPECT_EQ (ArrayFor (aGroup, aMatrix, Triangles (3, 3)), anArray);
    EXPECT_TRUE (aGroup->EmptiedArrays().empty());
    EXPECT_EQ (aGroup->NbArrays(), 1);
}

// The dirty marks are bits that add up in the token, while the renderer's queue holds the token
// itself just once.
TEST_F (BatchingFixture, DirtyMarksQueueATokenOnce)
{
    Handle(ModelPrs_OCCOpenGlProxyCStructure) aProxy;
    MakeStructure (aProxy);
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = aProxy->Token();
    ASSERT_TRUE (aToken);
    aToken->MarkDirty (1);
    aToken->MarkDirty (2);
    EXPECT_EQ (myRenderer->DirtyTokens().size(), 1u);
    // 1 and 2 combine to 3, so the second mark adds its reason without a second entry in the
    // queue.
    EXPECT_EQ (aToken->DirtyFlags(), 3u);
    myRenderer->ApplyDirtyTokens();
    EXPECT_TRUE (myRenderer->DirtyTokens().empty());
    EXPECT_EQ (aToken->DirtyFlags(), 0u);
}

// The display mode selects the matrix kind, and the kind decides whether a structure is batched at
// all.
TEST_F (BatchingFixture, DisplayModesChooseTheMatrixKind)
{
    struct Case { int Mode; int Kind; };
    // Kind 0 stands for a structure that is not batched, as for mode 7 further down; unknown and
    // negative modes end there too. Modes 0 and 3 share kind 4.
    for (const Case& aCase : { Case { 0, 4 }, Case { 1, 1 }, Case { 2, 2 }, Case { 3, 4 }, Case { 4, 3 },
                               Case { 5, 0 }, Case { 7, 0 }, Case { -1, 0 } }) {
        EXPECT_EQ (ModelPrs_OCCOpenGlProxyCStructure::KindOfDisplayMode (aCase.Mode), aCase.Kind) << aCase.Mode;
    }
    Handle(ModelPrs_OCCOpenGlProxyCStructure) aProxy;
    const Handle(ModelPrs_OCCOpenGlStructure) aStructure = MakeStructure (aProxy, 1);
    const MatrixPtr aMatrix = aProxy->Token()->Matrix();
    ASSERT_TRUE (aMatrix);
    aProxy->SetDisplayMode (1);
    // Setting the mode it already has must keep the slot, since ranges placed under it carry its
    // matrix id in their vertices.
    EXPECT_EQ (aProxy->Token()->Matrix(), aMatrix);
    // Batched structures stay out of OCCT's culling trees.
    EXPECT_TRUE (aProxy->IsMutable);
    EXPECT_TRUE (Handle(ModelPrs_OCCOpenGlProxyGroup)::DownCast (aStructure->NewGroup()));

    Handle(ModelPrs_OCCOpenGlProxyCStructure) aPlain;
    const Handle(ModelPrs_OCCOpenGlStructure) anOther = MakeStructure (aPlain, 7);
    EXPECT_FALSE (aPlain->IsBatched());
    EXPECT_FALSE (aPlain->IsMutable);
    // DownCast gives a null handle for another type, so this shows that an unbatched structure
    // creates ordinary groups.
    EXPECT_TRUE (Handle(ModelPrs_OCCOpenGlProxyGroup)::DownCast (anOther->NewGroup()).IsNull());

    // Without a renderer a proxy is a plain structure.
    Handle(ModelPrs_OCCOpenGlProxyCStructure) aLone = new ModelPrs_OCCOpenGlProxyCStructure (myManager);
    aLone->SetDisplayMode (1);
    EXPECT_FALSE (aLone->Token());
}

// Group tokens follow the order of the NewGroup calls: 0 is the shaded group, 1 the lines, 2 the
// markers and 3 the closed group. The indices below depend on that order.
TEST_F (BatchingFixture, ProxyGroupsPlaceSegmentsAndTrianglesAndKeepTheRestPlain)
{
    Handle(ModelPrs_OCCOpenGlProxyCStructure) aProxy;
    const Handle(ModelPrs_OCCOpenGlStructure) aStructure = MakeStructure (aProxy, 1);
    const Handle(Graphic3d_Group) aShaded = ShadedGroupOf (aStructure);
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = aProxy->Token();
    ASSERT_EQ (aToken->GroupTokens().size(), 1u);
    EXPECT_EQ (aToken->GroupTokens()[0]->Arrays().size(), 1u);
    EXPECT_FALSE (aProxy->HasPlainElements());

    // Triangles under a line aspect, points and non-indexed arrays.
    const Handle(Graphic3d_Group) aLines = aStructure->NewGroup();
    aLines->SetGroupPrimitivesAspect (LineAspect());
    aLines->AddPrimitiveArray (Triangles (4, 6));
    // The group has its token, but the array does not suit the line aspect and stays a plain
    // element, which the proxy then reports.
    EXPECT_TRUE (aToken->GroupTokens()[1]->Arrays().empty());
    EXPECT_TRUE (aProxy->HasPlainElements());
    // Four vertices without indices, which make two segments.
    Handle(Graphic3d_ArrayOfSegments) aSegments = new Graphic3d_ArrayOfSegments (4);
    aSegments->AddVertex (0.0, 0.0, 0.0);
    aSegments->AddVertex (1.0, 0.0, 0.0);
    aSegments->AddVertex (1.0, 1.0, 0.0);
    aSegments->AddVertex (0.0, 1.0, 0.0);
    aLines->AddPrimitiveArray (aSegments);
    // The same group now has both a plain element and a placed range; one array that cannot be
    // batched does not keep the others out.
    ASSERT_EQ (aToken->GroupTokens()[1]->Arrays().size(), 1u);
    // Points stay OCCT elements, drawn the plain way.
    Handle(Graphic3d_ArrayOfPoints) aPoints = new Graphic3d_ArrayOfPoints (2);
    aPoints->AddVertex (0.0, 0.0, 0.0);
    aPoints->AddVertex (1.0, 0.0, 0.0);
    const Handle(Graphic3d_Group) aMarkers = aStructure->NewGroup();
    // With a line aspect the points stay plain. The next test gives the same kind of array a
    // marker aspect, and there it is placed.
    aMarkers->SetGroupPrimitivesAspect (LineAspect());
    aMarkers->AddPrimitiveArray (aPoints);
    EXPECT_TRUE (aToken->GroupTokens()[2]->Arrays().empty());
    EXPECT_TRUE (Handle(ModelPrs_OCCOpenGlProxyGroup)::DownCast (aMarkers)->HasPlainElements());
    const ArrayPtr aPlaced = aToken->GroupTokens()[1]->Arrays()[0];
    EXPECT_EQ (aPlaced->NbIndices(), 4);
    for (int anIter = 0; anIter < 4; ++anIter) {
        // The source has no indices, so the range gets consecutive ones from its own first vertex
        // on.
        EXPECT_EQ (aPlaced->Array()->Indices()->Index (aPlaced->FirstIndex() + anIter), aPlaced->FirstVertex() + anIter);
    }
    EXPECT_EQ (aPlaced->Array()->PrimitiveType(), Graphic3d_TOPA_SEGMENTS);

    // Equal aspects and closed flags share a renderer group; another closed flag does not.
    const Handle(Graphic3d_Group) aClosed = aStructure->NewGroup();
    // The closed flag is set before the array is added, because it takes part in choosing the
    // renderer group.
    aClosed->SetClosed (true);
    aClosed->SetGroupPrimitivesAspect (FillAspect());
    aClosed->AddPrimitiveArray (Triangles (4, 6));
    const ModelPrs_OCCOpenGlRendererGroup* aShadedGroup = aToken->GroupTokens()[0]->Arrays()[0]->Array()->OwnerGroup();
    const ModelPrs_OCCOpenGlRendererGroup* aClosedGroup = aToken->GroupTokens()[3]->Arrays()[0]->Array()->OwnerGroup();
    EXPECT_NE (aShadedGroup, aClosedGroup);
    // Closed volumes draw first within a kind.
    EXPECT_EQ (myRenderer->Groups().First().get(), aClosedGroup);

    // Clearing a group gives its ranges back; adding again reuses them.
    const int aFirstIndex = aToken->GroupTokens()[0]->Arrays()[0]->FirstIndex();
    aShaded->Clear();
    // The group token stays in place 0 with no arrays, so the indices of the later groups do not
    // shift.
    EXPECT_TRUE (aToken->GroupTokens()[0]->Arrays().empty());
    aShaded->SetGroupPrimitivesAspect (FillAspect());
    aShaded->AddPrimitiveArray (Triangles (4, 6));
    // The new array has the same 4 vertices and 6 indices as the cleared one, so it fits exactly
    // into the range that was freed.
    EXPECT_EQ (aToken->GroupTokens()[0]->Arrays()[0]->FirstIndex(), aFirstIndex);
}

// Points under a marker aspect are placed like segments, drawn without
// indices; a highlight of their wireframe structure copies them with its lines.
TEST_F (BatchingFixture, PointsUnderAMarkerAspectArePlacedAndHighlightedWithTheirLines)
{
    Handle(ModelPrs_OCCOpenGlProxyCStructure) aProxy;
    // Mode 0 gives matrix kind 4, the wireframe kind, whose highlight takes both segments and
    // points.
    const Handle(ModelPrs_OCCOpenGlStructure) aStructure = MakeStructure (aProxy, 0);
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = aProxy->Token();
    const Handle(Graphic3d_Group) aLines = aStructure->NewGroup();
    aLines->SetGroupPrimitivesAspect (LineAspect());
    Handle(Graphic3d_ArrayOfSegments) aSegments = new Graphic3d_ArrayOfSegments (2);
    aSegments->AddVertex (0.0, 0.0, 0.0);
    aSegments->AddVertex (1.0, 0.0, 0.0);
    aLines->AddPrimitiveArray (aSegments);
    Handle(Graphic3d_ArrayOfPoints) aPoints = new Graphic3d_ArrayOfPoints (3);
    aPoints->AddVertex (0.0, 0.0, 0.0);
    aPoints->AddVertex (1.0, 0.0, 0.0);
    aPoints->AddVertex (1.0, 1.0, 0.0);
    const Handle(Graphic3d_Group) aMarkers = aStructure->NewGroup();
    // The marker aspect is what lets the points be placed; the plain points of the test before
    // differ in this aspect.
    aMarkers->SetGroupPrimitivesAspect (new Graphic3d_AspectMarker3d (Aspect_TOM_POINT, Quantity_NOC_RED, 2.0));
    aMarkers->AddPrimitiveArray (aPoints);
    ASSERT_EQ (aToken->GroupTokens().size(), 2u);
    ASSERT_EQ (aToken->GroupTokens()[1]->Arrays().size(), 1u);
    const ArrayPtr aPlaced = aToken->GroupTokens()[1]->Arrays()[0];
    EXPECT_EQ (aPlaced->Array()->PrimitiveType(), Graphic3d_TOPA_POINTS);
    EXPECT_EQ (aPlaced->NbVertices(), 3);
    EXPECT_FALSE (aProxy->HasPlainElements());

    // The structure is shown and its tokens are applied first, so that the highlight starts from a
    // drawn structure.
    aProxy->stick = 1;
    aProxy->visible = 1;
    aProxy->OnVisibilityChanged();
    myRenderer->ApplyDirtyTokens();
    Handle(Graphic3d_PresentationAttributes) aStyle = new Graphic3d_PresentationAttributes();
    aStyle->SetColor (Quantity_NOC_YELLOW);
    aProxy->GraphicHighlight (aStyle);
    ASSERT_EQ (aToken->HighlightCopies().size(), 1u);
    const ModelPrs_OCCOpenGlRendererHighlightCopy* aCopy = aToken->HighlightCopies()[0].second.get();
    std::vector<Graphic3d_TypeOfPrimitiveArray> aTypes;
    // The order of the copied arrays is left open, so the types are collected and searched. Each
    // copy has to lie in a highlight group, apart from the arrays of normal drawing.
    for (const ArrayPtr& anArray : aCopy->Arrays) {
        EXPECT_TRUE (anArray->Array()->OwnerGroup()->IsHighlight());
        aTypes.push_back (anArray->Array()->PrimitiveType());
    }
    EXPECT_NE (std::find (aTypes.begin(), aTypes.end(), Graphic3d_TOPA_POINTS), aTypes.end());
    EXPECT_NE (std::find (aTypes.begin(), aTypes.end(), Graphic3d_TOPA_SEGMENTS), aTypes.end());
}

// A move costs one matrix in the buffer, and the vertices are not touched. Erasing and showing
// again go through the same slot.
TEST_F (BatchingFixture, MovingAStructureRewritesOneSlot)
{
    Handle(ModelPrs_OCCOpenGlProxyCStructure) aProxy;
    const Handle(ModelPrs_OCCOpenGlStructure) aStructure = MakeStructure (aProxy, 1);
    ShowShaded (aStructure, aProxy);
    myRenderer->ApplyDirtyTokens();
    const MatrixPtr aMatrix = aProxy->Token()->Matrix();
    EXPECT_FALSE (aMatrix->IsZero());
    // Marks the CPU copy as uploaded, so that the invalidated range read below comes from the move
    // alone.
    aMatrix->Buffer()->CpuCopy()->Validate();

    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (5.0, 0.0, 0.0));
    aProxy->SetTransformation (new TopLoc_Datum3D (aMove));
    myRenderer->ApplyDirtyTokens();
    const Graphic3d_BufferRange aRange = aMatrix->Buffer()->CpuCopy()->InvalidatedRange();
    // The range is in bytes: it starts at the slot number times the size of one matrix and is one
    // matrix long, so the neighbouring slots are not uploaded again.
    EXPECT_EQ (aRange.Start, aMatrix->Slot() * ModelPrs_OCCOpenGlMatrixBuffer::THE_MATRIX_BYTES);
    EXPECT_EQ (aRange.Length, ModelPrs_OCCOpenGlMatrixBuffer::THE_MATRIX_BYTES);
    // Element 12 is the x translation, the first element of the fourth column.
    EXPECT_EQ (aMatrix->Buffer()->Matrix (aMatrix->Slot())[12], 5.0f);

    // The identity comes as a null handle.
    aProxy->SetTransformation (Handle(TopLoc_Datum3D)());
    myRenderer->ApplyDirtyTokens();
    EXPECT_EQ (aMatrix->Buffer()->Matrix (aMatrix->Slot())[12], 0.0f);

    // Erased: the slot holds zeros; displayed again: the matrix comes back unchanged.
    aProxy->SetTransformation (new TopLoc_Datum3D (aMove));
    aProxy->stick = 0;
    aProxy->MarkDisplayDirty();
    myRenderer->ApplyDirtyTokens();
    EXPECT_TRUE (aMatrix->IsZero());
    aProxy->stick = 1;
    aProxy->MarkDisplayDirty();
    myRenderer->ApplyDirtyTokens();
    EXPECT_EQ (aMatrix->Buffer()->Matrix (aMatrix->Slot())[12], 5.0f);
}

// B holds the geometry, A and E connect to it. The first one to connect takes over B's slot and
// ranges; the second gets ranges of its own, because a vertex carries just one matrix id and
// cannot be drawn at two places.
TEST_F (BatchingFixture, InstancersDrawTheRangesOfTheStructureTheyConnectTo)
{
    Handle(ModelPrs_OCCOpenGlProxyCStructure) aB;
    const Handle(ModelPrs_OCCOpenGlStructure) aPrototype = MakeStructure (aB, 1);
    const Handle(Graphic3d_Group) aGroup = ShadedGroupOf (aPrototype);
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aTokenB = aB->Token();
    const MatrixPtr aSlotB = aTokenB->Matrix();
    const ArrayPtr aRangeB = aTokenB->GroupTokens()[0]->Arrays()[0];

    Handle(ModelPrs_OCCOpenGlProxyCStructure) aA;
    MakeStructure (aA, 1);
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aTokenA = aA->Token();
    const MatrixPtr aSlotA = aTokenA->Matrix();
    aA->Connect (*aB);
    // The first instancer draws B's very ranges in B's slot.
    EXPECT_EQ (aTokenA->Matrix(), aSlotB);
    // A's own slot is parked with B during the connection, so that Disconnect can return it.
    EXPECT_EQ (aTokenB->LentMatrix(), aSlotA);
    // B has lent out its slot and must not write to it, so no dirty mark may be left on its token.
    EXPECT_EQ (aTokenB->DirtyFlags(), 0u);
    ASSERT_EQ (aTokenA->GroupTokens().size(), 1u);
    EXPECT_EQ (aTokenA->GroupTokens()[0]->Arrays()[0], aRangeB);

    Handle(ModelPrs_OCCOpenGlProxyCStructure) aE;
    MakeStructure (aE, 1);
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aTokenE = aE->Token();
    aE->Connect (*aB);
    ASSERT_EQ (aTokenE->GroupTokens().size(), 1u);
    const ArrayPtr aCopy = aTokenE->GroupTokens()[0]->Arrays()[0];
    EXPECT_NE (aCopy, aRangeB);
    // The copy is tied to E's own slot and therefore moves with E, not with B or A.
    EXPECT_EQ (aCopy->Matrix(), aTokenE->Matrix());

    // Arrays added to B later reach both instancers.
    aGroup->AddPrimitiveArray (Triangles (3, 3));
    EXPECT_EQ (aTokenA->GroupTokens()[0]->Arrays().size(), 2u);
    EXPECT_EQ (aTokenE->GroupTokens()[0]->Arrays().size(), 2u);

    // Undoes the exchange: A gets its parked slot back and loses B's group tokens. Both tokens
    // become dirty, as both slots now need another matrix, while E keeps its copies.
    aA->Disconnect (*aB);
    EXPECT_EQ (aTokenA->Matrix(), aSlotA);
    EXPECT_FALSE (aTokenB->LentMatrix());
    EXPECT_TRUE (aTokenA->GroupTokens().empty());
    EXPECT_NE (aTokenA->DirtyFlags(), 0u);
    EXPECT_NE (aTokenB->DirtyFlags(), 0u);
    EXPECT_EQ (aTokenE->GroupTokens()[0]->Arrays().size(), 2u);

    // Removing B's group removes E's same-group token first.
    aGroup->Remove();
    EXPECT_TRUE (aTokenE->GroupTokens().empty());
    EXPECT_TRUE (aTokenB->GroupTokens().empty());
}

// A highlighted structure is hidden by zeros in its own slot, and a copy of its arrays is drawn
// from another slot in the highlight style.
TEST_F (BatchingFixture, HighlightsDrawACopyInTheirOwnSlot)
{
    Handle(ModelPrs_OCCOpenGlProxyCStructure) aProxy;
    const Handle(ModelPrs_OCCOpenGlStructure) aStructure = MakeStructure (aProxy, 1);
    ShowShaded (aStructure, aProxy);
    myRenderer->ApplyDirtyTokens();
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = aProxy->Token();
    EXPECT_FALSE (aToken->Matrix()->IsZero());

    Handle(Graphic3d_PresentationAttributes) aStyle = new Graphic3d_PresentationAttributes();
    aStyle->SetColor (Quantity_NOC_YELLOW);
    aProxy->GraphicHighlight (aStyle);
    ASSERT_EQ (aToken->HighlightCopies().size(), 1u);
    const ModelPrs_OCCOpenGlRendererHighlightCopy* aCopy = aToken->HighlightCopies()[0].second.get();
    EXPECT_EQ (aCopy->Matrix->Buffer()->Capacity(), 16384);
    // The own slot is zeroed by GraphicHighlight itself, before tokens are applied; otherwise the
    // structure and its copy could be drawn together.
    EXPECT_TRUE (aToken->Matrix()->IsZero());
    myRenderer->ApplyDirtyTokens();
    EXPECT_FALSE (aCopy->Matrix->IsZero());
    ASSERT_EQ (aCopy->Arrays.size(), 1u);
    EXPECT_TRUE (aCopy->Arrays[0]->Array()->OwnerGroup()->IsHighlight());

    // The same style again keeps the copy; another one makes a new copy.
    aProxy->GraphicHighlight (aStyle);
    ASSERT_EQ (aToken->HighlightCopies().size(), 1u);
    // The same copy object must remain, so repeating a highlight does not place the arrays again.
    EXPECT_EQ (aToken->HighlightCopies()[0].second.get(), aCopy);
    Handle(Graphic3d_PresentationAttributes) anOther = new Graphic3d_PresentationAttributes();
    anOther->SetColor (Quantity_NOC_CYAN);
    // The new style replaces the copy instead of adding a second one. aCopy is a plain pointer to
    // the replaced copy and must not be used from here on.
    aProxy->GraphicHighlight (anOther);
    ASSERT_EQ (aToken->HighlightCopies().size(), 1u);
    EXPECT_EQ (aToken->HighlightCopies()[0].second->Style, anOther);

    // Unhighlighting shows the structure's own slot again.
    aProxy->GraphicUnhighlight();
    EXPECT_TRUE (aToken->HighlightCopies().empty());
    myRenderer->ApplyDirtyTokens();
    EXPECT_FALSE (aToken->Matrix()->IsZero());

    // A structure of kind 2 (shaded with boundaries) has no copy.
    Handle(ModelPrs_OCCOpenGlProxyCStructure) aBounded;
    // The returned handle is not kept here; the fixture's list of structures keeps the structure
    // alive.
    ShadedGroupOf (MakeStructure (aBounded, 2));
    aBounded->GraphicHighlight (aStyle);
    EXPECT_TRUE (aBounded->Token()->HighlightCopies().empty());
}

// Clearing a structure drops its highlight copy but not the fact that it is highlighted; the copy
// is made anew when tokens are next applied. The later parts end the highlight in between.
TEST_F (BatchingFixture, AHighlightIsCopiedAgainAfterItsStructureIsComputedAgain)
{
    Handle(ModelPrs_OCCOpenGlProxyCStructure) aProxy;
    const Handle(ModelPrs_OCCOpenGlStructure) aStructure = MakeStructure (aProxy, 1);
    ShowShaded (aStructure, aProxy);
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = aProxy->Token();
    Handle(Graphic3d_PresentationAttributes) aStyle = new Graphic3d_PresentationAttributes();
    aStyle->SetColor (Quantity_NOC_YELLOW);
    aProxy->GraphicHighlight (aStyle);
    myRenderer->ApplyDirtyTokens();
    ASSERT_EQ (aToken->HighlightCopies().size(), 1u);

    // OCCT clears and computes the structure again, and keeps it highlighted:
    // the next draw copies what it holds now.
    aStructure->Clear();
    EXPECT_TRUE (aToken->HighlightCopies().empty());
    ShadedGroupOf (aStructure);
    myRenderer->ApplyDirtyTokens();
    ASSERT_EQ (aToken->HighlightCopies().size(), 1u);
    const ModelPrs_OCCOpenGlRendererHighlightCopy* aCopy = aToken->HighlightCopies()[0].second.get();
    // Each entry pairs the structure that asked for the highlight with its copy; here that is the
    // proxy itself, further down it is a shadow.
    EXPECT_EQ (aToken->HighlightCopies()[0].first, aProxy.get());
    EXPECT_EQ (aCopy->Style, aStyle);
    ASSERT_EQ (aCopy->Arrays.size(), 1u);
    EXPECT_EQ (aCopy->Arrays[0]->NbIndices(), 6);
    EXPECT_FALSE (aCopy->Matrix->IsZero());
    // The own slot must stay zero through the recomputation, or the plain structure would appear
    // beneath its highlight.
    EXPECT_TRUE (aToken->Matrix()->IsZero());

    // Unhighlighted before the next draw, it draws its own slot.
    aStructure->Clear();
    ShadedGroupOf (aStructure);
    // Comes between the clearing and the next ApplyDirtyTokens, so the pending copy has to be
    // given up and the own slot written instead.
    aProxy->GraphicUnhighlight();
    myRenderer->ApplyDirtyTokens();
    EXPECT_TRUE (aToken->HighlightCopies().empty());
    EXPECT_FALSE (aToken->Matrix()->IsZero());

    // A shadow highlighted, its structure computed again and the shadow gone before the next draw.
    {
        // The shadow asks for the highlight and dies at the end of this block, before tokens are
        // applied. The copy that is still due must be forgotten with it, because the structure
        // that asked for it no longer exists.
        Handle(Graphic3d_CStructure) aShadow = aProxy->ShadowLink (myManager);
        aShadow->GraphicHighlight (aStyle);
        ASSERT_EQ (aToken->HighlightCopies().size(), 1u);
        aStructure->Clear();
        ShadedGroupOf (aStructure);
    }
    myRenderer->ApplyDirtyTokens();
    EXPECT_TRUE (aToken->HighlightCopies().empty());
    EXPECT_FALSE (aToken->Matrix()->IsZero());
}

TEST_F (BatchingFixture, AShadowIsTheVisibilitySourceWhileItLives)
{
    Handle(ModelPrs_OCCOpenGlProxyCStructure) aProxy;
    ShadedGroupOf (MakeStructure (aProxy, 1));
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> aToken = aProxy->Token();
    // Clears the marks left from building the structure, so that the 2 read below comes from the
    // shadow alone.
    myRenderer->ApplyDirtyTokens();
    {
        Handle(Graphic3d_CStructure) aShadow = aProxy->ShadowLink (myManager);
        ASSERT_FALSE (aShadow.IsNull());
        EXPECT_EQ (aToken->VisibilitySource(), aShadow.get());
        EXPECT_EQ (aToken->DirtyFlags(), 2u);
        // A shadow takes no groups of its own; its geometry remains that of the structure it was
        // made from.
        EXPECT_TRUE (aShadow->NewGroup (myStructures.front()).IsNull());
        myRenderer->ApplyDirtyTokens();
    }
    EXPECT_EQ (aToken->VisibilitySource(), nullptr);
    // The end of the shadow marks the token again, because visibility now has to be read from the
    // proxy once more.
    EXPECT_EQ (aToken->DirtyFlags(), 2u);
}

TEST_F (BatchingFixture, DestroyedProxiesAndReleasedRenderersLeaveNoTokens)
{
    {
        Handle(ModelPrs_OCCOpenGlProxyCStructure) aProxy;
        // Mode 7 is not batched, yet the proxy still registers a token, so its destruction has to
        // remove that one as well.
        MakeStructure (aProxy, 7);
        EXPECT_EQ (myRenderer->StructTokens().size(), 1u);
        myStructures.clear();
    }
    EXPECT_TRUE (myRenderer->StructTokens().empty());

    // Proxies destroyed from the middle, the end and the start leave the others' tokens, each once.
    {
        std::vector<Handle(ModelPrs_OCCOpenGlProxyCStructure)> aProxies (6);
        for (Handle(ModelPrs_OCCOpenGlProxyCStructure)& aProxy : aProxies) {
            MakeStructure (aProxy, 1);
        }
        // Of six proxies the one at position 2 goes first, then the last, then the first. The
        // positions match in both lists because myStructures was emptied just before.
        for (std::size_t aGone : { 2u, 5u, 0u }) {
            // The structure and the local handle both hold the proxy, so both must be cleared
            // before it is destroyed.
            myStructures[aGone].Nullify();
            aProxies[aGone].Nullify();
            // Multisets rather than sets, so that a token registered twice makes the comparison
            // fail instead of vanishing.
            std::multiset<const void*> aLeft, aRegistered;
            for (const Handle(ModelPrs_OCCOpenGlProxyCStructure)& aProxy : aProxies) {
                if (!aProxy.IsNull()) {
                    aLeft.insert (aProxy->Token().get());
                }
            }
            for (const auto& aToken : myRenderer->StructTokens()) {
                aRegistered.insert (aToken.get());
            }
            EXPECT_EQ (aRegistered, aLeft) << "after proxy " << aGone;
        }
        aProxies.clear();
        myStructures.clear();
    }
    EXPECT_TRUE (myRenderer->StructTokens().empty());

    Handle(ModelPrs_OCCOpenGlProxyCStructure) aProxy;
    const Handle(ModelPrs_OCCOpenGlStructure) aStructure = MakeStructure (aProxy, 1);
    ShadedGroupOf (aStructure);
    // Leaves a token waiting in the queue, so that Release is tested with work still pending.
    aProxy->MarkDisplayDirty();
    myRenderer->Release (Handle(OpenGl_Context)());
    EXPECT_TRUE (myRenderer->StructTokens().empty());
    EXPECT_TRUE (myRenderer->Groups().IsEmpty());
    EXPECT_TRUE (myRenderer->MatricesManager().Buffers().empty());
    // The proxy outlives the renderer's data, so Release has to take the token away from it too,
    // not only from the renderer's list.
    EXPECT_FALSE (aProxy->Token());
    // The proxy is a plain structure from now on.
    EXPECT_TRUE (Handle(ModelPrs_OCCOpenGlProxyGroup)::DownCast (aStructure->NewGroup()).IsNull());
}

}
}
}
