#ifndef _ModelPrs_BRepRepresentationHelper_HeaderFile
#define _ModelPrs_BRepRepresentationHelper_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/core/Base_Allocator.hxx>
#include <movri/core/ModelData_Appearance.hxx>

#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_Structure.hxx>
#include <Prs3d_Drawer.hxx>
#include <TopoDS_Shape.hxx>

#include <functional>
#include <unordered_map>

namespace movri {

class ModelData_Body;
class ModelData_BRepRepresentation;
class ModelData_SceneGraphElement;

namespace internal {

//! Turns the B-rep content of a representation into the primitive arrays of a
//! presentation. Shapes are sorted into groups of equal effective appearance
//! (an appearance stored for a sub-shape overrides the one of the shape that
//! contains it); each group is drawn with the drawer temporarily dressed in its
//! appearance.
//!
//! Display modes: 0 wireframe, 1 shaded, 2 shaded with face boundaries; any
//! other mode draws wireframe. No meshing happens here: faces without
//! triangulation are drawn as wireframe with 5 isolines each way.
//! Stateless; calls on different drawers and structures may run in parallel.
class MOVRIVIEW_EXPORT ModelPrs_BRepRepresentationHelper
{
public:
    //! Shapes by their effective appearance; every value is a compound.
    typedef std::unordered_map<ModelData_Appearance, TopoDS_Shape, ModelData_AppearanceHash,
                               std::equal_to<ModelData_Appearance>,
                               Base_Allocator<std::pair<const ModelData_Appearance, TopoDS_Shape> > > AppearanceMap;

    //! Sorts every body of the representation; sub-shape appearances always apply.
    static void Sort (const ModelData_BRepRepresentation& theRepresentation,
                      const ModelData_Appearance& theAppearance,
                      AppearanceMap& theMap);

    //! Sorts one body; sub-shape appearances apply only when thePriorityOfSubshapes.
    static void Sort (const ModelData_BRepRepresentation& theRepresentation,
                      const ModelData_Body& theBody,
                      const ModelData_Appearance& theAppearance,
                      AppearanceMap& theMap,
                      bool thePriorityOfSubshapes);

    //! Builds every body of the representation (one group per body). The display
    //! priority ends at 8 when any appearance group is transparent, else 5.
    static void ComputeRepresentation (const ModelData_BRepRepresentation& theRepresentation,
                                       const ModelData_Appearance& theAppearance,
                                       const Handle(Prs3d_Drawer)& theDrawer,
                                       const Handle(Graphic3d_Structure)& thePrs,
                                       int theMode,
                                       bool thePriorityOfSubshapes);

    //! Builds one body, as ComputeRepresentation does for each.
    static void ComputeBody (const ModelData_Body& theBody,
                             const ModelData_BRepRepresentation& theRepresentation,
                             const ModelData_Appearance& theAppearance,
                             const Handle(Prs3d_Drawer)& theDrawer,
                             const Handle(Graphic3d_Structure)& thePrs,
                             int theMode,
                             bool thePriorityOfSubshapes);

    //! Builds one shape with the drawer as it is. A Standard_Failure in the
    //! shaded build falls back to wireframe; in wireframe it is swallowed.
    static void ComputeShape (const TopoDS_Shape& theShape,
                              const Handle(Prs3d_Drawer)& theDrawer,
                              const Handle(Graphic3d_Structure)& thePrs,
                              int theMode);

    //! Triangles of all triangulated faces of the shape in one array (with
    //! normals); null when there are none. Degenerate triangles are skipped.
    static Handle(Graphic3d_ArrayOfTriangles) AddTriangulation (const TopoDS_Shape& theShape);

    //! Gives the triangulation of every face of the shape that has none the
    //! normals AddTriangulation would compute for it (from the face's surface).
    static void ComputeMissingNormals (const TopoDS_Shape& theShape);

    //! Segments of the edges' polygons on the face triangulations; null when none.
    static Handle(Graphic3d_ArrayOfSegments) AddFaceBoundaries (const TopoDS_Shape& theShape);

    //! Drops the triangulations and polygons of the loaded B-rep shapes under
    //! the element (never loads anything). Must not run while presentations of
    //! the same shapes are being built.
    static void ClearBRepTriangulation (const ModelData_SceneGraphElement& theElement);

    //! Sets the width of every line aspect of a B-rep object's drawer (line,
    //! wire, free and unfree boundary, seen line), first giving the drawer its
    //! own copy of any aspect it only shares through its link, so that no other
    //! drawer changes. Throws Standard_OutOfRange for a width that is not above 0.
    static void SetLineWidth (const Handle(Prs3d_Drawer)& theDrawer, Standard_Real theWidth);

private:
    static bool SortShape (const TopoDS_Shape& theShape,
                           const ModelData_Appearance& theParentAppearance,
                           const ModelData_BRepRepresentation& theRepresentation,
                           AppearanceMap& theMap,
                           TopoDS_Shape& theOutShape,
                           bool theIsTop);

    static void ComputeAppearanceGroup (const TopoDS_Shape& theShape,
                                        const ModelData_Appearance& theAppearance,
                                        const Handle(Prs3d_Drawer)& theDrawer,
                                        const Handle(Graphic3d_Structure)& thePrs,
                                        int theMode,
                                        bool& theIsTransparent);
};

}
}

#endif
