#ifndef _X3DExp_PolyShapeConverter_HeaderFile
#define _X3DExp_PolyShapeConverter_HeaderFile

#include <movri/core/X3DCore_X3DNode.hxx>

namespace movri {

class ModelData_PolyVertexSet;
class ModelData_PolyShapeList;
class ModelData_IndexedTriangleSet;
class ModelData_PolyLineSet;
class ModelData_PolyPointSet;
class X3DGeometry3D_IndexedFaceSet;
class X3DRendering_LineSet;
class X3DRendering_PointSet;

//! Turns the core's polygonal sets into X3D nodes, the form in which they are
//! shown.
//!
//! A vertex set becomes a Shape whose geometry is an indexed face set (from a
//! triangle set, with its normals, UV coordinates and colours), a line set or
//! a point set (with colours), and whose appearance is the set's own
//! appearance (null when it has none); a set with a placement is wrapped in a
//! Transform. A shape list becomes a Group of the Shapes of its sets.
//! Coordinates are copied as they are (X3D units are model units here).
//!
//! Nodes are cached in the sets' and the list's implementation objects and
//! handed out again while the content is unchanged; callers must treat them as
//! read-only. Safe to call from several threads on the same set.
class MOVRICORE_EXPORT X3DExp_PolyShapeConverter
{
public:
    //! The node of one set; null for a null or empty set or an unknown kind.
    static opencascade::handle<X3DCore_X3DNode> Node (const ModelData_PolyVertexSet& theSet);

    //! The node of a whole list; null for a null list or one without content.
    static opencascade::handle<X3DCore_X3DNode> Node (const ModelData_PolyShapeList& theList);

    //! Geometry nodes without appearance or placement (not cached); null for
    //! an empty set.
    static opencascade::handle<X3DGeometry3D_IndexedFaceSet> Convert (const ModelData_IndexedTriangleSet& theSet);
    static opencascade::handle<X3DRendering_LineSet>         Convert (const ModelData_PolyLineSet& theSet);
    static opencascade::handle<X3DRendering_PointSet>        Convert (const ModelData_PolyPointSet& theSet);
};

}

#endif
