#ifndef _ModelData_STLBinaryReader_HeaderFile
#define _ModelData_STLBinaryReader_HeaderFile

#include <movri/core/ModelData_Point.hxx>

#include <cstdint>
#include <string>
#include <vector>

namespace movri {

//! Reads the triangles of a binary STL file on every core, in less than twice
//! the memory the result takes. The records are read in chunks straight
//! from the file; each chunk merges its own equal vertices; the vertices of
//! all chunks are then merged partition by partition of their hash. Every
//! vertex gets the number of its first use in the file, and the triangles
//! keep the file's order, as one pass from start to end would give them.
//! Vertices merge when their coordinates are equal (+0 and -0 alike); a
//! vertex keeps the coordinates of its first use. Each vertex of a record is
//! kept, also when its triangle is left out: a triangle of no area is left
//! out, one whose corners run against its facet normal is reordered (see
//! ModelData_STLFacet). Stateless; any thread.
class ModelData_STLBinaryReader
{
public:
    //! An 80-byte header and a 32-bit count, then one record per triangle:
    //! a normal and three corners of three floats each, two attribute bytes.
    static constexpr std::uint64_t HeaderSize = 84;
    static constexpr std::uint64_t RecordSize = 50;

    //! Reads theCount records after the header of theFile (a descriptor open
    //! for reading) into thePoints and theIndices (three per triangle), which
    //! it replaces. Throws Base_Exception (the message starting with theError)
    //! for a coordinate that is not finite or a file that cannot be read.
    static void Read (int theFile, std::uint32_t theCount, const std::string& theError,
                      std::vector<ModelData_Point>& thePoints, std::vector<std::uint32_t>& theIndices);

    //! Reads theSize bytes at theOffset of theFile, all of them; throws
    //! Base_Exception (theError + ...) when the file ends before or a read fails.
    static void ReadBytes (int theFile, char* theBytes, std::size_t theSize, std::uint64_t theOffset,
                           const std::string& theError);
};

}

#endif
