#include "ModelData_STLBinaryReader.hxx"

#include "ModelData_STLFacet.hxx"

#include <movri/core/Base_Exception.hxx>

#include <tbb/blocked_range.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace movri {

namespace {

//! Records per chunk: a chunk's bytes, its vertices and its hash table stay in a core's
//! second-level cache, and there are chunks enough to keep every core busy.
constexpr std::uint32_t THE_CHUNK_RECORDS = 8192;
//! Floats of a record: its normal, then its three corners.
constexpr int THE_NORMAL_FLOATS = 3;
constexpr int THE_CORNER_FLOATS = 9;
constexpr int THE_FLOATS_PER_CORNER = 3;
//! The vertices of all chunks are merged in 2^10 partitions of their hash, side
//! by side: the hash table of one partition stays in a core's cache.
constexpr unsigned    THE_PARTITION_BITS = 10;
constexpr std::size_t THE_NB_PARTITIONS  = std::size_t (1) << THE_PARTITION_BITS;
//! Large arrays are made present in pieces of 8 MiB (a multiple of any page size), side by side.
constexpr std::uintptr_t THE_POPULATED_PIECE = std::uintptr_t (8) << 20;
//! Hash tables have at least this many slots per entry.
constexpr std::size_t THE_SLOTS_PER_ENTRY = 2;
//! The triangles' array gives its spare room back when more than this share of it is unused.
constexpr std::size_t THE_SPARE_SHARE_GIVEN_BACK = 4;
//! Bits of a float: the sign alone (-0), and the exponent (all set: not finite).
constexpr std::uint32_t THE_FLOAT_NEGATIVE_ZERO = 0x80000000u;
constexpr std::uint32_t THE_FLOAT_EXPONENT      = 0x7F800000u;
//! An empty slot of a hash table.
constexpr std::uint32_t THE_NO_VERTEX = std::numeric_limits<std::uint32_t>::max();
//! The odd multipliers and shifts of the vertex hash (a SplitMix64 finaliser over two products).
constexpr std::uint64_t THE_HASH_XY_FACTOR  = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t THE_HASH_Z_FACTOR   = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t THE_HASH_MIX_FACTOR = 0xBF58476D1CE4E5B9ull;
constexpr unsigned THE_HASH_FIRST_SHIFT = 31, THE_HASH_SECOND_SHIFT = 29, THE_WORD_BITS = 32, THE_HASH_BITS = 64;

static_assert (sizeof (float) == sizeof (std::uint32_t), "a record's floats are 32 bits");
static_assert (THE_PARTITION_BITS <= 16, "a vertex's partition is kept in 16 bits");
static_assert (ModelData_STLBinaryReader::RecordSize >= sizeof (float) * (THE_NORMAL_FLOATS + THE_CORNER_FLOATS),
               "a record holds its floats");

//! A vertex as the file stores it: the bits of its three floats.
struct FileVertex
{
    std::uint32_t Bits[THE_FLOATS_PER_CORNER];
};

//! The bits that decide equality: -0 as +0.
std::uint32_t equalityBits (std::uint32_t theBits)
{
    return theBits == THE_FLOAT_NEGATIVE_ZERO ? 0u : theBits;
}

bool isSameVertex (const FileVertex& theFirst, const FileVertex& theSecond)
{
    return equalityBits (theFirst.Bits[0]) == equalityBits (theSecond.Bits[0])
        && equalityBits (theFirst.Bits[1]) == equalityBits (theSecond.Bits[1])
        && equalityBits (theFirst.Bits[2]) == equalityBits (theSecond.Bits[2]);
}

//! A hash of the equality bits: the highest bits choose the partition, the lowest a slot.
std::uint64_t vertexHash (const FileVertex& theVertex)
{
    const std::uint64_t aXY = (std::uint64_t (equalityBits (theVertex.Bits[0])) << THE_WORD_BITS)
                            | equalityBits (theVertex.Bits[1]);
    std::uint64_t aHash = aXY * THE_HASH_XY_FACTOR ^ std::uint64_t (equalityBits (theVertex.Bits[2])) * THE_HASH_Z_FACTOR;
    aHash ^= aHash >> THE_HASH_FIRST_SHIFT;
    aHash *= THE_HASH_MIX_FACTOR;
    aHash ^= aHash >> THE_HASH_SECOND_SHIFT;
    return aHash;
}

double floatValue (std::uint32_t theBits)
{
    float aValue;
    std::memcpy (&aValue, &theBits, sizeof (aValue));
    return aValue;
}

//! The number of slots of a hash table for theCount entries: a power of two.
std::size_t tableSize (std::size_t theCount)
{
    std::size_t aSize = 1;
    while (aSize < THE_SLOTS_PER_ENTRY * theCount) {
        aSize <<= 1;
    }
    return aSize;
}

//! Runs theWork for each index below theCount, side by side.
template <typename Work>
void forEach (std::size_t theCount, const Work& theWork)
{
    tbb::parallel_for (tbb::blocked_range<std::size_t> (0, theCount, 1), [&theWork] (const tbb::blocked_range<std::size_t>& theRange) {
        for (std::size_t i = theRange.begin(); i != theRange.end(); ++i) {
            theWork (i);
        }
    });
}

//! Sizes a large vector, its memory made present on every core first: the
//! fill that sizing does then meets no page fault, which would take it most
//! of its time one page after the other.
template <typename Value>
void resizeLarge (std::vector<Value>& theVector, std::size_t theSize)
{
    theVector.reserve (theSize);
    const std::uintptr_t aPage = static_cast<std::uintptr_t> (::sysconf (_SC_PAGESIZE));
    const std::uintptr_t aStart = (reinterpret_cast<std::uintptr_t> (theVector.data()) + aPage - 1) & ~(aPage - 1);
    const std::uintptr_t anEnd = (reinterpret_cast<std::uintptr_t> (theVector.data() + theSize)) & ~(aPage - 1);
    const std::size_t aNbPieces = anEnd > aStart ? (anEnd - aStart + THE_POPULATED_PIECE - 1) / THE_POPULATED_PIECE : 0;
    forEach (aNbPieces, [aStart, anEnd] (std::size_t thePiece) {
        const std::uintptr_t aFrom = aStart + thePiece * THE_POPULATED_PIECE;
        // Only a request: where the system does not take it, sizing faults the pages in.
        ::madvise (reinterpret_cast<void*> (aFrom), std::min<std::uintptr_t> (THE_POPULATED_PIECE, anEnd - aFrom), MADV_POPULATE_WRITE);
    });
    theVector.resize (theSize);
}

//! A vertex of a chunk as its partition lists it: its bits and its number in the chunk.
struct ChunkVertex
{
    FileVertex    Vertex;
    std::uint32_t Number;
};

//! A run of records and what was found in it.
struct Chunk
{
    std::uint32_t First  = 0; //!< its first record
    std::uint32_t Count  = 0; //!< its records
    std::uint32_t NbKept = 0; //!< its triangles with an area
    std::size_t   VertexBase = 0; //!< the vertices of the chunks before, each chunk counting its own
    std::size_t   NewBase    = 0; //!< the vertices first used in the chunks before
    std::vector<ChunkVertex>   ByPartition;    //!< its own vertices partition by partition, each in its order
    std::vector<std::uint32_t> PartitionStart; //!< where each partition starts in ByPartition, and the end
    std::vector<std::uint32_t> FirstUse;       //!< per vertex: where all chunks' vertices use it first
    std::vector<std::uint32_t> Numbers;        //!< per vertex: its number in the whole set
};

//! What one thread reuses from chunk to chunk.
struct Scratch
{
    std::vector<char>          Bytes;      //!< a chunk's records
    std::vector<std::uint32_t> Slots;      //!< the chunk's hash table of vertex numbers
    std::vector<FileVertex>    Vertices;   //!< the chunk's vertices as they are found
    std::vector<std::uint32_t> Hashes;     //!< and the lowest bits of their hashes
    std::vector<std::uint16_t> Partitions; //!< and their partitions

    //! Puts a vertex number into the hash table by its hash.
    void Place (std::uint32_t theNumber)
    {
        const std::size_t aMask = Slots.size() - 1;
        std::size_t aSlot = Hashes[theNumber] & aMask;
        while (Slots[aSlot] != THE_NO_VERTEX) {
            aSlot = (aSlot + 1) & aMask;
        }
        Slots[aSlot] = theNumber;
    }

    //! The number of a vertex in the chunk, a new one when it is new.
    std::uint32_t Number (const FileVertex& theVertex)
    {
        const std::uint64_t aHash = vertexHash (theVertex);
        const std::size_t aMask = Slots.size() - 1;
        for (std::size_t aSlot = aHash & aMask;; aSlot = (aSlot + 1) & aMask) {
            const std::uint32_t aFound = Slots[aSlot];
            if (aFound == THE_NO_VERTEX) {
                break;
            }
            if (isSameVertex (Vertices[aFound], theVertex)) {
                return aFound;
            }
        }
        const std::uint32_t aNumber = static_cast<std::uint32_t> (Vertices.size());
        Vertices.push_back (theVertex);
        Hashes.push_back (static_cast<std::uint32_t> (aHash));
        Partitions.push_back (static_cast<std::uint16_t> (aHash >> (THE_HASH_BITS - THE_PARTITION_BITS)));
        if (THE_SLOTS_PER_ENTRY * Vertices.size() > Slots.size()) {
            // Twice the slots, the vertices placed again.
            Slots.assign (2 * Slots.size(), THE_NO_VERTEX);
            for (std::uint32_t v = 0; v < Vertices.size(); ++v) {
                Place (v);
            }
        } else {
            Place (aNumber);
        }
        return aNumber;
    }
};

//! Reads a chunk's records: its own vertices, and its triangles, numbered by
//! those vertices, into theIndices from the chunk's first record on.
void readChunk (int theFile, Chunk& theChunk, Scratch& theScratch, std::uint32_t* theIndices, const std::string& theError)
{
    const std::size_t aSize = ModelData_STLBinaryReader::RecordSize * theChunk.Count;
    theScratch.Bytes.resize (aSize);
    ModelData_STLBinaryReader::ReadBytes (theFile, theScratch.Bytes.data(), aSize,
                                          ModelData_STLBinaryReader::HeaderSize + ModelData_STLBinaryReader::RecordSize * theChunk.First,
                                          theError);
    // A closed mesh has about half as many vertices as triangles; the table grows for more.
    theScratch.Slots.assign (tableSize (theChunk.Count / 2), THE_NO_VERTEX);
    theScratch.Vertices.clear();
    theScratch.Hashes.clear();
    theScratch.Partitions.clear();

    std::uint32_t* anOut = theIndices + std::size_t (3) * theChunk.First;
    const char* aRecord = theScratch.Bytes.data();
    for (std::uint32_t i = 0; i < theChunk.Count; ++i, aRecord += ModelData_STLBinaryReader::RecordSize) {
        std::uint32_t aBits[THE_NORMAL_FLOATS + THE_CORNER_FLOATS];
        std::memcpy (aBits, aRecord, sizeof (aBits));
        ModelData_STLFacet::Normal  aNormal;
        ModelData_STLFacet::Corners aCorners;
        FileVertex aVertices[3];
        for (int k = 0; k < THE_NORMAL_FLOATS; ++k) {
            aNormal[k] = floatValue (aBits[k]);
        }
        for (int k = 0; k < THE_CORNER_FLOATS; ++k) {
            const std::uint32_t aCoord = aBits[THE_NORMAL_FLOATS + k];
            if ((aCoord & THE_FLOAT_EXPONENT) == THE_FLOAT_EXPONENT) {
                throw Base_Exception (theError + ": a coordinate is not a finite number");
            }
            aCorners[k] = floatValue (aCoord);
            aVertices[k / THE_FLOATS_PER_CORNER].Bits[k % THE_FLOATS_PER_CORNER] = aCoord;
        }
        std::uint32_t aNumbers[3] = { theScratch.Number (aVertices[0]), theScratch.Number (aVertices[1]),
                                      theScratch.Number (aVertices[2]) };
        if (aNumbers[0] == aNumbers[1] || aNumbers[1] == aNumbers[2] || aNumbers[0] == aNumbers[2]
            || ModelData_STLFacet::IsFlat (aCorners)) {
            continue;
        }
        if (ModelData_STLFacet::IsAgainstNormal (aCorners, aNormal)) {
            std::swap (aNumbers[1], aNumbers[2]);
        }
        std::copy (aNumbers, aNumbers + 3, anOut);
        anOut += 3;
        ++theChunk.NbKept;
    }

    // The vertices partition by partition, each in its order (a counting sort).
    const std::size_t aNbVertices = theScratch.Vertices.size();
    theChunk.PartitionStart.assign (THE_NB_PARTITIONS + 1, 0);
    for (const std::uint16_t aPartition : theScratch.Partitions) {
        ++theChunk.PartitionStart[aPartition + 1];
    }
    for (std::size_t p = 0; p < THE_NB_PARTITIONS; ++p) {
        theChunk.PartitionStart[p + 1] += theChunk.PartitionStart[p];
    }
    std::vector<std::uint32_t> aNext (theChunk.PartitionStart.begin(), theChunk.PartitionStart.end() - 1);
    theChunk.ByPartition.resize (aNbVertices);
    for (std::uint32_t v = 0; v < aNbVertices; ++v) {
        theChunk.ByPartition[aNext[theScratch.Partitions[v]]++] = ChunkVertex { theScratch.Vertices[v], v };
    }
    theChunk.FirstUse.resize (aNbVertices);
}

//! Finds, for each vertex of one partition in every chunk, where it is used
//! first: the chunks in order, each chunk's vertices in order.
void mergePartition (std::size_t thePartition, std::vector<Chunk>& theChunks)
{
    std::size_t aCount = 0;
    for (const Chunk& aChunk : theChunks) {
        aCount += aChunk.PartitionStart[thePartition + 1] - aChunk.PartitionStart[thePartition];
    }
    if (aCount == 0) {
        return;
    }
    //! A vertex and where it is used first.
    struct Slot
    {
        FileVertex    Vertex;
        std::uint32_t FirstUse;
    };
    std::vector<Slot> aSlots (tableSize (aCount), Slot { {}, THE_NO_VERTEX });
    const std::size_t aMask = aSlots.size() - 1;
    for (Chunk& aChunk : theChunks) {
        const ChunkVertex* anEnd = aChunk.ByPartition.data() + aChunk.PartitionStart[thePartition + 1];
        for (const ChunkVertex* aVertex = aChunk.ByPartition.data() + aChunk.PartitionStart[thePartition]; aVertex != anEnd; ++aVertex) {
            for (std::size_t aSlot = vertexHash (aVertex->Vertex) & aMask;; aSlot = (aSlot + 1) & aMask) {
                Slot& aFound = aSlots[aSlot];
                if (aFound.FirstUse == THE_NO_VERTEX) {
                    aFound = Slot { aVertex->Vertex, static_cast<std::uint32_t> (aChunk.VertexBase + aVertex->Number) };
                    aChunk.FirstUse[aVertex->Number] = aFound.FirstUse;
                    break;
                }
                if (isSameVertex (aFound.Vertex, aVertex->Vertex)) {
                    aChunk.FirstUse[aVertex->Number] = aFound.FirstUse;
                    break;
                }
            }
        }
    }
}

}

void ModelData_STLBinaryReader::Read (int theFile, std::uint32_t theCount, const std::string& theError,
                                      std::vector<ModelData_Point>& thePoints, std::vector<std::uint32_t>& theIndices)
{
    std::vector<Chunk> aChunks ((std::size_t (theCount) + THE_CHUNK_RECORDS - 1) / THE_CHUNK_RECORDS);
    for (std::size_t c = 0; c < aChunks.size(); ++c) {
        aChunks[c].First = static_cast<std::uint32_t> (c * THE_CHUNK_RECORDS);
        aChunks[c].Count = std::min<std::uint32_t> (THE_CHUNK_RECORDS, theCount - aChunks[c].First);
    }
    // Each chunk writes its triangles from its first record on; the gaps that
    // triangles left out leave are closed at the end.
    thePoints.clear();
    theIndices.clear();
    resizeLarge (theIndices, std::size_t (3) * theCount);
    {
        tbb::enumerable_thread_specific<Scratch> aScratch;
        forEach (aChunks.size(), [&] (std::size_t c) {
            readChunk (theFile, aChunks[c], aScratch.local(), theIndices.data(), theError);
        });
    }
    std::size_t aNbVertices = 0;
    for (Chunk& aChunk : aChunks) {
        aChunk.VertexBase = aNbVertices;
        aNbVertices += aChunk.ByPartition.size();
    }
    if (aNbVertices > std::size_t (THE_NO_VERTEX)) {
        throw Base_Exception (theError + ": too many vertices");
    }

    forEach (THE_NB_PARTITIONS, [&aChunks] (std::size_t p) { mergePartition (p, aChunks); });

    // Numbers in the order of first use: a vertex used first in a chunk takes
    // the next number; the others take the number of their first use.
    std::vector<std::size_t> aNbNew (aChunks.size());
    forEach (aChunks.size(), [&] (std::size_t c) {
        const Chunk& aChunk = aChunks[c];
        std::size_t aCount = 0;
        for (std::size_t v = 0; v < aChunk.FirstUse.size(); ++v) {
            aCount += aChunk.FirstUse[v] == aChunk.VertexBase + v ? 1 : 0;
        }
        aNbNew[c] = aCount;
    });
    std::size_t aNbPoints = 0;
    for (std::size_t c = 0; c < aChunks.size(); ++c) {
        aChunks[c].NewBase = aNbPoints;
        aNbPoints += aNbNew[c];
    }
    resizeLarge (thePoints, aNbPoints);
    forEach (aChunks.size(), [&] (std::size_t c) {
        Chunk& aChunk = aChunks[c];
        aChunk.Numbers.resize (aChunk.FirstUse.size());
        std::size_t aNext = aChunk.NewBase;
        for (std::size_t v = 0; v < aChunk.FirstUse.size(); ++v) {
            if (aChunk.FirstUse[v] == aChunk.VertexBase + v) {
                aChunk.Numbers[v] = static_cast<std::uint32_t> (aNext++);
            }
        }
        for (const ChunkVertex& aVertex : aChunk.ByPartition) {
            if (aChunk.FirstUse[aVertex.Number] == aChunk.VertexBase + aVertex.Number) {
                const std::uint32_t* aBits = aVertex.Vertex.Bits;
                thePoints[aChunk.Numbers[aVertex.Number]] = ModelData_Point (floatValue (aBits[0]), floatValue (aBits[1]),
                                                                             floatValue (aBits[2]));
            }
        }
        aChunk.ByPartition = std::vector<ChunkVertex>();
    });
    std::vector<std::size_t> aBases (aChunks.size());
    for (std::size_t c = 0; c < aChunks.size(); ++c) {
        aBases[c] = aChunks[c].VertexBase;
    }
    forEach (aChunks.size(), [&] (std::size_t c) {
        Chunk& aChunk = aChunks[c];
        for (std::size_t v = 0; v < aChunk.FirstUse.size(); ++v) {
            const std::size_t aFirstUse = aChunk.FirstUse[v];
            if (aFirstUse != aChunk.VertexBase + v) {
                // Used first in an earlier chunk, whose first uses are numbered.
                const std::size_t aFirst = std::size_t (std::upper_bound (aBases.begin(), aBases.end(), aFirstUse) - aBases.begin()) - 1;
                aChunk.Numbers[v] = aChunks[aFirst].Numbers[aFirstUse - aChunks[aFirst].VertexBase];
            }
        }
    });
    forEach (aChunks.size(), [&] (std::size_t c) {
        const Chunk& aChunk = aChunks[c];
        std::uint32_t* anIndices = theIndices.data() + std::size_t (3) * aChunk.First;
        for (std::size_t i = 0; i < std::size_t (3) * aChunk.NbKept; ++i) {
            anIndices[i] = aChunk.Numbers[anIndices[i]];
        }
    });

    // Close the gaps of triangles left out, in order.
    std::size_t aNbIndices = 0;
    for (const Chunk& aChunk : aChunks) {
        const std::size_t aFirst = std::size_t (3) * aChunk.First, aSize = std::size_t (3) * aChunk.NbKept;
        if (aFirst != aNbIndices) {
            std::memmove (theIndices.data() + aNbIndices, theIndices.data() + aFirst, aSize * sizeof (std::uint32_t));
        }
        aNbIndices += aSize;
    }
    theIndices.resize (aNbIndices);
    if (theIndices.capacity() - aNbIndices > theIndices.capacity() / THE_SPARE_SHARE_GIVEN_BACK) {
        theIndices.shrink_to_fit();
    }
}

void ModelData_STLBinaryReader::ReadBytes (int theFile, char* theBytes, std::size_t theSize, std::uint64_t theOffset,
                                           const std::string& theError)
{
    std::size_t aDone = 0;
    while (aDone < theSize) {
        const ::ssize_t aRead = ::pread (theFile, theBytes + aDone, theSize - aDone, static_cast<::off_t> (theOffset + aDone));
        if (aRead < 0 && errno == EINTR) {
            continue;
        }
        if (aRead <= 0) {
            throw Base_Exception (theError + ": the file cannot be read");
        }
        aDone += static_cast<std::size_t> (aRead);
    }
}

}
