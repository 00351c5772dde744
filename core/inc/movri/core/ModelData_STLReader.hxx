#ifndef _ModelData_STLReader_HeaderFile
#define _ModelData_STLReader_HeaderFile

#include <movri/core/Base_Macro.hxx>

#include <string>

namespace movri {

class Base_UTF16String;
class ModelData_Model;

//! Makes a product model from an STL file, binary or ASCII (keywords in any
//! case; a UTF-8 byte-order mark before ASCII text is skipped): one part, named
//! after the file, with one polygonal representation (fine level) holding one
//! `ModelData_IndexedTriangleSet`. Equal vertices are merged; triangles that
//! collapse onto fewer than three distinct vertices or onto one line are left
//! out. A binary file whose triangle count disagrees with its size is read for
//! every whole triangle it holds, and an ASCII facet of more than three
//! vertices as a fan of triangles (of fewer, not at all), and facets whose
//! "endloop" is missing as if it were there, each with one level-3 warning
//! that names the file and the numbers. A facet
//! normal orients its triangle: corners listed clockwise about a given normal
//! are reordered, so the set's face normals point where the file's do; a zero
//! or non-finite facet normal leaves the corner order as it is. The normals
//! themselves are not stored (vertices are shared between facets). A file
//! without triangles gives a part without representation.
//! Stateless; any thread. A binary file is read on every core (oneTBB) in
//! less than twice the memory the set takes; text is read whole, then parsed.
class MOVRICORE_EXPORT ModelData_STLReader
{
public:
    //! Reads the file. Throws Base_Exception naming the file when it cannot be
    //! opened, is empty, is not an STL file (text that does not begin with
    //! "solid", UTF-16 text: text is never read as binary triangles), is
    //! truncated or malformed, or holds a coordinate that is not
    //! finite or larger in magnitude than Precision::Infinite() (ASCII messages
    //! name the line).
    static ModelData_Model Read (const Base_UTF16String& thePath);
    //! Reads the file at a path given as the file system's bytes, used as they
    //! stand (a name need not be UTF-8).
    static ModelData_Model Read (const std::string& thePath);
    static ModelData_Model Read (const char* thePath);
};

}

#endif
