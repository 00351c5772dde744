#ifndef _ModelPrs_Displayer_HeaderFile
#define _ModelPrs_Displayer_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_View3dObject.hxx>
#include <movri/core/Base_Allocator.hxx>
#include <movri/core/ModelData_SceneGraphElement.hxx>

#include <vector>

namespace movri {

class ModelData_Representation;

//! The host's side of ModelPrs_DisplayerApplier: receives the prepared
//! objects of every part occurrence. Called one occurrence at a time, but on
//! any of the applier's threads (the calling thread or a oneTBB worker).
class MOVRIVIEW_EXPORT ModelPrs_Displayer
{
public:
    typedef std::vector<ModelData_SceneGraphElement, Base_Allocator<ModelData_SceneGraphElement>> PathType;
    typedef std::vector<ModelPrs_View3dObject>                                                  ViewList;

    virtual ~ModelPrs_Displayer();

    //! theViews: the occurrence's objects (at least one holds an object);
    //! theRepresentation: what they were made from; thePath: from the top of
    //! the walk down to the part; theDisplayMode: as given to the applier.
    virtual void Display (const ViewList& theViews,
                          const ModelData_Representation& theRepresentation,
                          const PathType& thePath,
                          int theDisplayMode) = 0;
};

}

#endif
