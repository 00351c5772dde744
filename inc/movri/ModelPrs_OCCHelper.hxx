#ifndef _ModelPrs_OCCHelper_HeaderFile
#define _ModelPrs_OCCHelper_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/core/Base_Logger.hxx>

#include <Standard_Failure.hxx>

#include <exception>
#include <string>

namespace movri {
namespace internal {

//! Small free functions shared by the presentation classes.
namespace ModelPrs_OCCHelper {

//! Runs theF and returns true; when it throws, logs one level-4 line and
//! returns false. Guards every place where OCCT may throw (frame rendering,
//! event handling, view-port attachment, presentation building, meshing,
//! flush computation, text meshing); the caller decides what false means.
//!
//! The line logged, with theName as given:
//! - for a std::exception e: theName + " exception [" + e.what() + "]";
//! - for an OCCT Standard_Failure f: theName + " failure [" +
//!   f.GetMessageString() + "]";
//! - for anything else: theName + " exception [unknown]".
//!
//! The message is built only when the global logger accepts level 4. The
//! record's location is this file, the signature of the template instance
//! and the line of the matching log statement. Nothing is rethrown.
//!
//! Operation names in use: "Renderer Backend", "Scene events processing",
//! "ModelPrs_Scene attach view port", "PresentationBuilder",
//! "BuildTriangulation", "Flush displayer data".
//!
//! Thread safety: as safe as theF; logging may happen from any thread.
//!
//! @code
//!   const bool anOk = ModelPrs_OCCHelper::logged_try_run ("Renderer Backend", [&] {
//!       aView->Redraw();
//!   });
//! @endcode
//!
//! @param theName  the operation's name, the start of the log line
//! @param theF     a callable without arguments; its result is ignored
//! @return true when theF returned normally
//!
//! Notes for callers:
//! - theF runs exactly once, in the calling thread.
//! - The clauses are tried in the order above; an exception type derived
//!   from both std::exception and Standard_Failure is logged as the former.
//! - An empty message text gives an empty pair of brackets.
//! - A null message of a Standard_Failure is logged as an empty text.
//! - Destructors of theF's locals have run before the line is logged.
//!
template <typename F>
bool logged_try_run (const std::string& theName, const F& theF)
{
    try {
        theF();
        return true;
    }
    // The three log statements stay on lines 70, 72 and 74: log readers rely
    // on the location of these records.
    // std::exception first, then OCCT failures, then anything else.
    // (Standard_Failure does not derive from std::exception.)
    // Each clause logs one record and reports failure.
    catch (const std::exception& anException) {
        MOVRI_LOG (4, theName << " exception [" << anException.what() << "]");
    } catch (const Standard_Failure& aFailure) {
        MOVRI_LOG (4, theName << " failure [" << (aFailure.GetMessageString() ? aFailure.GetMessageString() : "") << "]");
    } catch (...) {
        MOVRI_LOG (4, theName << " exception [unknown]");
    }
    return false;
}

}

}
}

// Functions shared by the presentation classes: interactive objects of scene
// nodes, selection primitives, hatch textures, the scene's interactive context
// and the conversion of core polygonal sets into primitive arrays.

#include <movri/core/Base_UTF16String.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <AIS_ListOfInteractive.hxx>
#include <Graphic3d_ArrayOfPoints.hxx>
#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_ArrayOfPrimitives.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Structure.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <Graphic3d_Vec2.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>
#include <V3d_Viewer.hxx>

#include <vector>

namespace movri {

class ModelData_Box;
class ModelData_IndexedTriangleSet;
class ModelData_PolyLineSet;
class ModelData_PolyVertexSet;
class ModelPrs_SceneNode;

namespace internal {
namespace ModelPrs_OCCHelper {

//! Primitive arrays of polygonal sets, computed once (drawing and label objects).
struct PrimitiveArrayCache
{
    bool IsComputed = false;
    std::vector<opencascade::handle<Graphic3d_ArrayOfPrimitives> > Arrays;
};

//! The interactive object of the node's OCCT node data; null for a null node
//! or a node without node data.
MOVRIVIEW_EXPORT Handle(AIS_InteractiveObject) InteractiveObject (const ModelPrs_SceneNode& theNode);

//! The shape a pick owner stands for, placed where it is shown, when the owner
//! is a B-rep owner whose shape is of theType; a null shape otherwise.
MOVRIVIEW_EXPORT TopoDS_Shape PickedShape (const Handle(SelectMgr_EntityOwner)& theOwner, TopAbs_ShapeEnum theType);

//! The interactive objects of the node's subtree, children before their parent;
//! nodes without node data are skipped.
MOVRIVIEW_EXPORT AIS_ListOfInteractive CollectInteractiveObjects (const ModelPrs_SceneNode& theNode);

//! Adds the base entity of every entity of theSource, in order, to theTarget.
MOVRIVIEW_EXPORT void AppendSensitives (const Handle(SelectMgr_Selection)& theSource,
                                        const Handle(SelectMgr_Selection)& theTarget);

//! (s, s) with s = 20 / the largest extent of the box; (1, 1) for an infinite
//! box or one without extent.
MOVRIVIEW_EXPORT Graphic3d_Vec2 HatchTextureScale (const ModelData_Box& theBox);

//! A modulated, repeated texture of an image file; null when it is not usable.
MOVRIVIEW_EXPORT Handle(Graphic3d_Texture2Dmanual) LoadTexture (const Base_UTF16String& thePath);

//! Makes the scene's interactive context on theViewer into theContext
//! (automatic highlighting on; hover colour 45 and selection colour 44 on the
//! top Z layer). Called under the scene backend's viewer lock.
MOVRIVIEW_EXPORT void CreateInteractiveContext (Handle(AIS_InteractiveContext)& theContext,
                                                const Handle(V3d_Viewer)& theViewer);

//! The same, returning the new context.
MOVRIVIEW_EXPORT Handle(AIS_InteractiveContext) CreateInteractiveContext (const Handle(V3d_Viewer)& theViewer);

//! The fill aspect of the object's own shading aspect; null when its drawer has none of its own.
MOVRIVIEW_EXPORT Handle(Graphic3d_AspectFillArea3d) ShadingAspect (const Handle(AIS_InteractiveObject)& theObject);

//! Polylines of at least two vertices; null for a set without polylines.
MOVRIVIEW_EXPORT Handle(Graphic3d_ArrayOfPolylines) ToPolylines (const ModelData_PolyLineSet& theSet);

//! One point per vertex; null for a set without vertices.
MOVRIVIEW_EXPORT Handle(Graphic3d_ArrayOfPoints) ToPoints (const ModelData_PolyVertexSet& theSet);

//! A non-indexed triangle array with normals (and colours and texels when the
//! set has them); null for an empty set.
MOVRIVIEW_EXPORT Handle(Graphic3d_ArrayOfTriangles) ToTriangles (const ModelData_IndexedTriangleSet& theSet);

//! Converts the set by its kind and appends the array to the cache when valid;
//! marks the cache computed. Returns whether an array was appended.
MOVRIVIEW_EXPORT bool ToPrimitiveArray (PrimitiveArrayCache& theCache, const ModelData_PolyVertexSet& theSet);

//! One new group per array of the cache, with the matching aspect of the object's drawer.
MOVRIVIEW_EXPORT void AddPrimitiveArrays (const PrimitiveArrayCache& theCache,
                                          const Handle(Graphic3d_Structure)& thePrs,
                                          const Handle(AIS_InteractiveObject)& theObject);

//! Sensitive entities of every array of the cache under theOwner.
MOVRIVIEW_EXPORT void AddSensitivePrimitives (const PrimitiveArrayCache& theCache,
                                              const Handle(SelectMgr_Selection)& theSelection,
                                              const Handle(SelectMgr_EntityOwner)& theOwner);

}
}
}

#endif
