#ifndef _ModelPrs_OCCOpenGlPrimitiveArray_HeaderFile
#define _ModelPrs_OCCOpenGlPrimitiveArray_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_OCCOpenGlMatrixBuffer.hxx>
#include <movri/ModelPrs_OCCOpenGlMatrixIdVertexAttribs.hxx>
#include <movri/ModelPrs_OCCOpenGlVertexArray.hxx>

#include <OpenGl_PrimitiveArray.hxx>

#include <Graphic3d_AttribBuffer.hxx>
#include <Graphic3d_MutableIndexBuffer.hxx>

#include <atomic>
#include <memory>
#include <set>

namespace movri {
namespace internal {

class ModelPrs_OCCOpenGlRendererArrayToken;
class ModelPrs_OCCOpenGlRendererGroup;
class ModelPrs_OCCOpenGlRendererMatrixToken;

//! A range of a merged array: first index, index count, first vertex, vertex count.
struct ModelPrs_OCCOpenGlArrayRange
{
    int FirstIndex  = 0;
    int NbIndices   = 0;
    int FirstVertex = 0;
    int NbVertices  = 0;

    bool operator== (const ModelPrs_OCCOpenGlArrayRange& theOther) const noexcept
    {
        return FirstIndex == theOther.FirstIndex && NbIndices == theOther.NbIndices
            && FirstVertex == theOther.FirstVertex && NbVertices == theOther.NbVertices;
    }
};

//! The segment, triangle or point primitives of many structures in one OCCT
//! primitive array with mutable index and vertex buffers, drawn with one call
//! (points vertex by vertex, as OCCT draws markers).
//! Every structure's primitives occupy a range that is filled, emptied and
//! refilled without touching the rest; every vertex carries the id of its
//! structure's matrix in a separate attribute (location 4), and the draw binds
//! the matrix texture (unit 5). Vertex 0 is reserved and zero. Ranges never
//! move; indices are stored rebased onto the array's own vertex numbering.
//! The capacities are logical: the buffers start with what the first source
//! needs and double (up to the capacities) when a placement reaches past
//! them, keeping every placed range; the next draw uploads them whole.
//! Owned by the element list of its renderer group; used under the renderer
//! lock only.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlPrimitiveArray : public OpenGl_PrimitiveArray
{
public:
    //! Why the drawn counts are refreshed.
    enum DrawCountsMode
    {
        DrawCounts_Placed        = 0, //!< after a range was placed
        DrawCounts_Removed       = 1, //!< before a range is removed
        DrawCounts_MatrixChanged = 2  //!< after the matrix of a range became zero or non-zero
    };

    //! A new array has room for at least this many indices.
    static constexpr int THE_MIN_INDEX_CAPACITY = 65535;
    //! Largest index capacity, and largest vertex number, of 16-bit indices.
    static constexpr int THE_MAX_16BIT_INDEX = 65535;
    //! Vertex attribute location and texture unit of the matrices.
    static constexpr int THE_MATRIX_ID_LOCATION = 4;
    static constexpr int THE_MATRIX_TEXTURE_UNIT = 5;

    //! Ranges by first index when one of them has indices, else by first vertex.
    struct RangeLess
    {
        bool operator() (const ModelPrs_OCCOpenGlArrayRange& theA, const ModelPrs_OCCOpenGlArrayRange& theB) const noexcept
        {
            return theA.NbIndices != 0 || theB.NbIndices != 0 ? theA.FirstIndex < theB.FirstIndex
                                                              : theA.FirstVertex < theB.FirstVertex;
        }
    };
    struct TokenLess
    {
        bool operator() (const ModelPrs_OCCOpenGlRendererArrayToken* theA,
                         const ModelPrs_OCCOpenGlRendererArrayToken* theB) const noexcept;
    };
    typedef std::set<ModelPrs_OCCOpenGlArrayRange, RangeLess>            FreeRanges;
    typedef std::set<ModelPrs_OCCOpenGlRendererArrayToken*, TokenLess> UsedRanges;

    //! A new merged array for sources of theType with the attribute layout of
    //! theAttribs, with room for at least theNbIndices and theNbVertices.
    ModelPrs_OCCOpenGlPrimitiveArray (ModelPrs_OCCOpenGlRendererGroup* theGroup,
                                      const OpenGl_GraphicDriver* theDriver,
                                      const Handle(OpenGl_Context)& theCtx,
                                      Graphic3d_TypeOfPrimitiveArray theType,
                                      const Handle(ModelPrs_OCCOpenGlMatrixBuffer)& theMatrices,
                                      const Handle(Graphic3d_Buffer)& theAttribs,
                                      int theNbIndices, int theNbVertices);
    ~ModelPrs_OCCOpenGlPrimitiveArray() override;

    //! Whether sources of that shape can go into this array.
    bool IsCompatible (Graphic3d_TypeOfPrimitiveArray theType,
                       const Handle(ModelPrs_OCCOpenGlMatrixBuffer)& theMatrices,
                       const Handle(Graphic3d_Buffer)& theAttribs) const;

    //! Whether some free range has at least that many indices and vertices.
    bool FindFreeRange (int theNbIndices, int theNbVertices) const;

    //! Takes a free range (the first that fits, unless a later one is smaller
    //! in both counts), grows the buffers when the range reaches past them and
    //! marks its vertices with the slot's id; copies no source data. Null when
    //! nothing fits; std::bad_alloc (with the array unchanged) when the
    //! buffers cannot grow.
    std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>
        PlaceArray (const std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken>& theMatrix,
                    int theNbIndices, int theNbVertices);

    //! Refreshes the drawn counts around one placed range.
    void UpdateDrawCounts (const ModelPrs_OCCOpenGlRendererArrayToken& theToken, DrawCountsMode theMode);

    //! Gives a range back (the destruction of its token).
    void ReturnRange (ModelPrs_OCCOpenGlRendererArrayToken& theToken);

    ModelPrs_OCCOpenGlRendererGroup* OwnerGroup() const noexcept { return myGroup; }
    Graphic3d_TypeOfPrimitiveArray PrimitiveType() const noexcept { return myType; }
    const Handle(ModelPrs_OCCOpenGlMatrixBuffer)& MatrixBuffer() const noexcept { return myMatrices; }
    const Handle(ModelPrs_OCCOpenGlMatrixIdVertexAttribs)& MatrixIds() const noexcept { return myIds; }
    const Handle(ModelPrs_OCCOpenGlVertexArray)& VertexArrays() const noexcept { return myVertexArrays; }
    const FreeRanges& Free() const noexcept { return myFree; }
    const UsedRanges& Used() const noexcept { return myUsed; }
    bool IsEmpty() const noexcept { return myIsEmpty; }
    bool IsTearingDown() const noexcept { return myIsTearingDown; }
    int IndexCapacity() const noexcept { return myIndexCapacity; }
    int VertexCapacity() const noexcept { return myVertexCapacity; }
    //! Indices and vertices (the reserved vertex 0 included) the buffers hold room for.
    int NbHeldIndices() const noexcept;
    int NbHeldVertices() const noexcept;
    int NbDrawnIndices() const noexcept { return myIndices.IsNull() ? 0 : myIndices->NbElements; }
    int NbDrawnVertices() const noexcept { return myAttribs.IsNull() ? 0 : myAttribs->NbElements; }

    void Render (const Handle(OpenGl_Workspace)& theWorkspace) const override;
    void Release (OpenGl_Context* theCtx) override;
    Standard_Size EstimatedDataSize() const override;
    void SynchronizeAspects() override {}

    //! Test hook: while set, every buffer allocation of a merged array throws std::bad_alloc.
    static void SetFailingAllocations (bool theToFail) noexcept;

private:
    //! New buffers, zero-filled unless theToZero is false (the caller fills them).
    Handle(Graphic3d_MutableIndexBuffer) newIndices (int theNbIndices, bool theToZero = true) const;
    Handle(Graphic3d_AttribBuffer) newVertices (int theNbVertices, const Graphic3d_Buffer& theLayout, bool theToZero = true) const;
    //! Grows the buffers to hold indices below theIndexEnd and vertices below theVertexEnd.
    void reserve (int theIndexEnd, int theVertexEnd);
    bool isHidden (const ModelPrs_OCCOpenGlRendererArrayToken& theToken) const;
    //! Draws an array holding the range of one structure as OCCT draws a
    //! structure's array: its standard program, the matrix as the model-world
    //! matrix; no matrix texture nor id attribute. False (nothing done) when
    //! the array holds more than one range.
    bool renderOneMatrix (const Handle(OpenGl_Workspace)& theWorkspace) const;
    //! OCCT's draw of a points array: every vertex up to the drawn count, as markers.
    void renderPoints (const Handle(OpenGl_Workspace)& theWorkspace) const;
    //! Refreshes myOnlyMatrix after myUsed changed.
    void refreshOnlyMatrix() noexcept;

private:
    ModelPrs_OCCOpenGlRendererGroup*               myGroup;
    Graphic3d_TypeOfPrimitiveArray                 myType;
    Handle(ModelPrs_OCCOpenGlMatrixBuffer)         myMatrices;
    Handle(ModelPrs_OCCOpenGlVertexArray)          myVertexArrays;
    Handle(ModelPrs_OCCOpenGlMatrixIdVertexAttribs) myIds;
    UsedRanges                                     myUsed;
    //! The matrix token of the only used range, else null (kept with myUsed:
    //! the draw of a one-range array reads it without walking the set).
    const ModelPrs_OCCOpenGlRendererMatrixToken*   myOnlyMatrix = nullptr;
    FreeRanges                                     myFree;
    int                                            myIndexCapacity;
    int                                            myVertexCapacity;
    bool                                           myIs16Bit = true;
    bool                                           myIsTearingDown = false;
    bool                                           myIsEmpty = true;
    mutable bool                                   myIsResized = false;
    static std::atomic<bool>                       myToFailAllocations;
};

}
}

#endif
