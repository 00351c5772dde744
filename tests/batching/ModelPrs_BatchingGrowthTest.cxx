// Merged arrays hold what is placed in them: their buffers start with the
// first source and grow, keeping every placed range; renderer groups are found
// by their keys and sorted in by the draw order of the keys.
#include "BatchingTestFixture.hxx"

#include <cstring>
#include <new>

namespace movri {
namespace internal {
namespace test {

namespace {
//! A placed and filled range with what it must keep holding.
struct Placed
{
    ArrayPtr                           Range;
    Handle(Graphic3d_ArrayOfTriangles) Source;
};

//! Checks that theRange still holds its source: indices rebased onto its first
//! vertex, the vertex bytes and the matrix ids.
void ExpectHolds (const ModelPrs_OCCOpenGlPrimitiveArray& theArray, const Placed& thePlaced, int theMatrixId)
{
    const ModelPrs_OCCOpenGlRendererArrayToken& aRange = *thePlaced.Range;
    for (int anIter = 0; anIter < aRange.NbIndices(); ++anIter) {
        ASSERT_EQ (theArray.Indices()->Index (aRange.FirstIndex() + anIter),
                   aRange.FirstVertex() + thePlaced.Source->Indices()->Index (anIter));
    }
    const Handle(Graphic3d_Buffer)& aSource = thePlaced.Source->Attributes();
    const size_t aStride = static_cast<size_t> (aSource->Stride);
    EXPECT_EQ (std::memcmp (theArray.Attributes()->Data() + aStride * static_cast<size_t> (aRange.FirstVertex()),
                            aSource->Data(), aStride * static_cast<size_t> (aRange.NbVertices())), 0);
    for (int aVertex = 0; aVertex < aRange.NbVertices(); ++aVertex) {
        ASSERT_EQ (theArray.MatrixIds()->Id (aRange.FirstVertex() + aVertex), theMatrixId);
    }
}

//! Makes the merged array's allocations fail while it lives.
struct FailingAllocations
{
    FailingAllocations() { ModelPrs_OCCOpenGlPrimitiveArray::SetFailingAllocations (true); }
    ~FailingAllocations() { ModelPrs_OCCOpenGlPrimitiveArray::SetFailingAllocations (false); }
};
}

TEST_F (BatchingFixture, AnArrayHoldingOneSmallSourceUsesMemoryInProportionToIt)
{
    const MatrixPtr aMatrix = myRenderer->AllocateMatrix (1);
    const Handle(Graphic3d_ArrayOfTriangles) aBox = Triangles (24, 36);
    ModelPrs_OCCOpenGlPrimitiveArray* anArray = ArrayFor (ShadedGroup(), aMatrix, aBox);
    const ArrayPtr aRange = anArray->PlaceArray (aMatrix, 36, 24);
    ASSERT_TRUE (aRange);
    aRange->Fill (aBox->Indices(), aBox->Attributes(), 0, 36, 0, 24, 0, 0);

    // The logical room is unchanged; the buffers hold the source and the reserved vertex.
    EXPECT_EQ (anArray->IndexCapacity(), 65535);
    EXPECT_EQ (anArray->VertexCapacity(), 21845);
    EXPECT_EQ (anArray->NbHeldIndices(), 36);
    EXPECT_EQ (anArray->NbHeldVertices(), 25);
    const Standard_Size aSourceSize = static_cast<Standard_Size> (aBox->Indices()->Size() + aBox->Attributes()->Size());
    EXPECT_LE (anArray->EstimatedDataSize(), 2 * aSourceSize);
    EXPECT_GE (anArray->EstimatedDataSize(), aSourceSize);
}

TEST_F (BatchingFixture, GrowingBuffersKeepEveryPlacedRange)
{
    const MatrixPtr aMatrix = myRenderer->AllocateMatrix (1);
    ModelPrs_OCCOpenGlPrimitiveArray* anArray = ArrayFor (ShadedGroup(), aMatrix, Triangles (4, 6));
    std::vector<Placed> aPlaced;
    // Sources of growing sizes, one freed on the way: holes and growth mix.
    for (int anIter = 0; anIter < 40; ++anIter) {
        const int aNbVertices = 4 + anIter * 7;
        Placed aNext { anArray->PlaceArray (aMatrix, 3 * aNbVertices, aNbVertices), Triangles (aNbVertices, 3 * aNbVertices) };
        ASSERT_TRUE (aNext.Range);
        aNext.Range->Fill (aNext.Source->Indices(), aNext.Source->Attributes(), 0, aNext.Range->NbIndices(), 0,
                           aNext.Range->NbVertices(), 0, 0);
        aPlaced.push_back (aNext);
        if (anIter == 10) {
            aPlaced.erase (aPlaced.begin() + 5);
        }
    }
    EXPECT_GT (anArray->NbHeldVertices(), 1000);
    EXPECT_LE (anArray->NbHeldVertices(), anArray->VertexCapacity() + 1);
    for (const Placed& aRange : aPlaced) {
        ExpectHolds (*anArray, aRange, aMatrix->MatrixId());
    }
    // Past the held room the ids are zero, as a new array's are.
    EXPECT_EQ (anArray->MatrixIds()->Id (anArray->NbHeldVertices() + 10), 0);
}

TEST_F (BatchingFixture, ABufferThatCannotGrowLeavesTheArrayAsItWas)
{
    const MatrixPtr aMatrix = myRenderer->AllocateMatrix (1);
    const Handle(ModelPrs_OCCOpenGlRendererGroup) aGroup = ShadedGroup();
    ModelPrs_OCCOpenGlPrimitiveArray* anArray = ArrayFor (aGroup, aMatrix, Triangles (4, 6));
    const Placed aFirst { anArray->PlaceArray (aMatrix, 6, 4), Triangles (4, 6) };
    aFirst.Range->Fill (aFirst.Source->Indices(), aFirst.Source->Attributes(), 0, 6, 0, 4, 0, 0);
    const std::vector<ModelPrs_OCCOpenGlArrayRange> aFree (anArray->Free().begin(), anArray->Free().end());
    {
        const FailingAllocations aFailing;
        EXPECT_THROW (anArray->PlaceArray (aMatrix, 600, 400), std::bad_alloc);
        // A new array cannot be made either.
        EXPECT_THROW (aGroup->AddArray (aGroup->Aspects(), aMatrix->Buffer(), Graphic3d_TOPA_TRIANGLES,
                                        Handle(Graphic3d_IndexBuffer)(), Triangles (3, 3)->Attributes(), 70002, 30),
                      std::bad_alloc);
    }
    EXPECT_EQ (std::vector<ModelPrs_OCCOpenGlArrayRange> (anArray->Free().begin(), anArray->Free().end()), aFree);
    EXPECT_EQ (anArray->Used().size(), 1u);
    EXPECT_EQ (aGroup->NbArrays(), 1);
    ExpectHolds (*anArray, aFirst, aMatrix->MatrixId());
    // Once memory is there again, the same placement succeeds.
    EXPECT_TRUE (anArray->PlaceArray (aMatrix, 600, 400));
    ExpectHolds (*anArray, aFirst, aMatrix->MatrixId());
}

TEST_F (BatchingFixture, GroupsAreFoundByTheirKeysAndSortedInByTheDrawOrder)
{
    // Many colours, some kinds, closed flags and transparencies, made in a scrambled order.
    std::vector<ModelPrs_OCCOpenGlRendererGroupKey> aKeys;
    for (int anIter = 0; anIter < 600; ++anIter) {
        const int aScrambled = (anIter * 7919) % 600;
        ModelPrs_OCCOpenGlRendererGroupKey aKey;
        aKey.Kind   = 1 + aScrambled % 3;
        aKey.Closed = (aScrambled / 3) % 2 == 0;
        Handle(Graphic3d_AspectFillArea3d) anAspect = FillAspect();
        anAspect->SetInteriorColor (Quantity_Color (aScrambled / 600.0, 0.5, 0.25, Quantity_TOC_RGB));
        Graphic3d_MaterialAspect aMaterial = anAspect->FrontMaterial();
        aMaterial.SetTransparency ((aScrambled % 5) * 0.1f);
        anAspect->SetFrontMaterial (aMaterial);
        aKey.Aspect = anAspect;
        aKeys.push_back (aKey);
    }
    std::vector<Handle(ModelPrs_OCCOpenGlRendererGroup)> aGroups;
    for (const ModelPrs_OCCOpenGlRendererGroupKey& aKey : aKeys) {
        aGroups.push_back (myRenderer->FindOrCreateGroup (aKey));
    }
    ASSERT_EQ (myRenderer->Groups().Length(), 600);
    for (std::size_t anIter = 0; anIter < aKeys.size(); ++anIter) {
        // An equal aspect of another object, and one within the colour tolerance, find the same group.
        ModelPrs_OCCOpenGlRendererGroupKey aKey = aKeys[anIter];
        Handle(Graphic3d_AspectFillArea3d) anEqual = new Graphic3d_AspectFillArea3d();
        static_cast<Graphic3d_Aspects&> (*anEqual) = *aKey.Aspect;
        const Quantity_Color aColor = anEqual->InteriorColor();
        anEqual->SetInteriorColor (Quantity_Color (aColor.Red() + 0.3 * Quantity_Color::Epsilon(), aColor.Green(),
                                                   aColor.Blue(), Quantity_TOC_RGB));
        aKey.Aspect = anEqual;
        ASSERT_EQ (myRenderer->FindOrCreateGroup (aKey), aGroups[anIter]) << anIter;
    }
    EXPECT_EQ (myRenderer->Groups().Length(), 600);

    // The sequence: kinds ascending; within a kind closed first, then more transparent first.
    Handle(ModelPrs_OCCOpenGlRendererGroup) aPrevious;
    for (Graphic3d_SequenceOfGroup::Iterator anIter (myRenderer->Groups()); anIter.More(); anIter.Next()) {
        const Handle(ModelPrs_OCCOpenGlRendererGroup) aGroup = Handle(ModelPrs_OCCOpenGlRendererGroup)::DownCast (anIter.Value());
        ASSERT_FALSE (aGroup.IsNull());
        if (!aPrevious.IsNull()) {
            const auto aRank = [] (const Handle(ModelPrs_OCCOpenGlRendererGroup)& theGroup) {
                return std::make_tuple (theGroup->MatrixKind(), theGroup->IsClosed() ? 0 : 1,
                                        -theGroup->Aspects()->FrontMaterial().Transparency(),
                                        static_cast<const void*> (theGroup->Aspects().get()));
            };
            EXPECT_LT (aRank (aPrevious), aRank (aGroup));
        }
        aPrevious = aGroup;
    }

    // A removed group is found no more: its key makes a new one.
    myRenderer->RemoveGroup (aGroups.front());
    EXPECT_NE (myRenderer->FindOrCreateGroup (aKeys.front()), aGroups.front());
}

TEST_F (BatchingFixture, EqualColoursInNeighbouringCellsOfTheGroupIndexShareOneGroup)
{
    // 0.5 is a border between two cells of the index for any even number of
    // cells per unit; the two colours are 0.6 epsilon apart, so equal.
    const double anEpsilon = Quantity_Color::Epsilon();
    const double aBelow = 0.5 - 0.3 * anEpsilon, anAbove = 0.5 + 0.3 * anEpsilon;
    struct Case { const char* Name; bool IsDiffuse; double First, Second; };
    const Case aCases[] = {
        { "interior colour, first below the border", false, aBelow, anAbove },
        { "interior colour, first above the border", false, anAbove, aBelow },
        { "diffuse colour, first below the border",  true,  aBelow, anAbove },
        { "diffuse colour, first above the border",  true,  anAbove, aBelow },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        const auto aKeyOf = [&aCase] (double theRed) {
            Handle(Graphic3d_AspectFillArea3d) anAspect = FillAspect();
            const Quantity_Color aColor (theRed, 0.25, 0.75, Quantity_TOC_RGB);
            if (aCase.IsDiffuse) {
                Graphic3d_MaterialAspect aMaterial = anAspect->FrontMaterial();
                aMaterial.SetDiffuseColor (aColor);
                anAspect->SetFrontMaterial (aMaterial);
            } else {
                anAspect->SetInteriorColor (aColor);
            }
            ModelPrs_OCCOpenGlRendererGroupKey aKey;
            aKey.Kind   = 1;
            aKey.Aspect = anAspect;
            return aKey;
        };
        const ModelPrs_OCCOpenGlRendererGroupKey aFirst = aKeyOf (aCase.First), aSecond = aKeyOf (aCase.Second);
        ASSERT_TRUE (aFirst.Aspect->IsEqual (*aSecond.Aspect)) << "equal within the colour epsilon";
        const Handle(ModelPrs_OCCOpenGlRendererGroup) aGroup = myRenderer->FindOrCreateGroup (aFirst);
        EXPECT_EQ (myRenderer->FindOrCreateGroup (aSecond), aGroup);
        EXPECT_EQ (myRenderer->Groups().Length(), 1) << "one group, drawn at once";
        myRenderer->RemoveGroup (aGroup);
    }
}

}
}
}
