#ifndef _ModelData_BRepReader_HeaderFile
#define _ModelData_BRepReader_HeaderFile

#include <movri/core/Base_Macro.hxx>

#include <string>

class TopoDS_Shape;

namespace movri {

class Base_UTF16String;
class ModelData_Model;

//! Makes a product model from an OCCT B-rep file (the format of `BRepTools::Write`).
//! A compound becomes an assembly with one instance per child, placed by the
//! child's location; nested compounds become nested assemblies; every other
//! shape becomes a part with one B-rep representation of that shape. Children
//! that are the same shape at different places share one part. Stateless; any thread.
class MOVRICORE_EXPORT ModelData_BRepReader
{
public:
    //! Reads the file. Throws Base_Exception naming the file when it cannot be
    //! opened or read, is empty, truncated or malformed, holds a number that is
    //! not finite or larger in magnitude than Precision::Infinite(), a count
    //! larger than the file can hold, a location, curve or surface record that
    //! cannot be followed or made, a location OCCT would not number as the file
    //! does or cannot build in time and memory that grow with the file, a
    //! triangle corner past its nodes, a reference to a shape or location the
    //! file does not define before it or an unknown orientation, shapes that
    //! cannot be built, a face edge without a curve on the face or with one far
    //! outside the range of the face's surface, or holds no shape; and when
    //! memory runs out. Messages about the text name its line. Never hangs on a
    //! bad file.
    static ModelData_Model Read (const Base_UTF16String& thePath);
    //! Reads the file at a path given as the file system's bytes, used as they
    //! stand (a name need not be UTF-8).
    static ModelData_Model Read (const std::string& thePath);
    static ModelData_Model Read (const char* thePath);

    //! Converts a shape as `Read` does; the root is named `theName`. A null shape gives an empty model.
    static ModelData_Model Convert (const TopoDS_Shape& theShape, const Base_UTF16String& theName);
};

}

#endif
