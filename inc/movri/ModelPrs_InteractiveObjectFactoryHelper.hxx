#ifndef _ModelPrs_InteractiveObjectFactoryHelper_HeaderFile
#define _ModelPrs_InteractiveObjectFactoryHelper_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/core/Base_Allocator.hxx>

#include <Prs3d_Drawer.hxx>

#include <vector>

class TopLoc_Location;

namespace movri {

class ModelData_SceneGraphElement;

namespace internal {

//! What the presentation objects share: the process-wide highlight drawers,
//! so that every object highlights alike, and the placement along a path.
class MOVRIVIEW_EXPORT ModelPrs_InteractiveObjectFactoryHelper
{
public:
    typedef std::vector<ModelData_SceneGraphElement, Base_Allocator<ModelData_SceneGraphElement> > PathType;

    //! The selection highlight drawer (colour 44, default Z layer, colour
    //! method, automatic triangulation off). Made whole on the first call, from
    //! any thread; it must not be changed afterwards. Every call returns a
    //! handle to the same drawer.
    static Handle(Prs3d_Drawer) HilightDrawer();

    //! The hover highlight drawer (colour 45, default Z layer, colour method,
    //! width-2 wire and free-boundary lines, one isoline each way). Made whole
    //! on the first call; it must not be changed afterwards.
    static Handle(Prs3d_Drawer) DynamicHilightDrawer();

    //! Multiplies theLocation on the right by the transformation of every
    //! instance along thePath (first to last) that has a non-identity one.
    //! Starting from an identity location, the result places an object of the
    //! path's last element in the coordinates of its first element.
    static void CombineTransformations (const PathType& thePath, TopLoc_Location& theLocation);
};

}
}

#endif
