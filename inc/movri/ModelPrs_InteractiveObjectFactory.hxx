#ifndef _ModelPrs_InteractiveObjectFactory_HeaderFile
#define _ModelPrs_InteractiveObjectFactory_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/core/Base_Allocator.hxx>

#include <Standard_Handle.hxx>

#include <vector>

class AIS_InteractiveObject;

namespace movri {

class ModelData_PolyVertexSet;
class ModelData_Representation;
class ModelData_SceneGraphElement;

namespace internal { struct ModelPrs_InteractiveObjectFactoryAccess; }

//! Makes ready-to-display OCCT interactive objects for model content, for
//! hosts that keep no ModelPrs_Scene. Stateless: every call makes new objects
//! (owned by the caller's handles) and may run on any thread.
class MOVRIVIEW_EXPORT ModelPrs_InteractiveObjectFactory
{
public:
    typedef std::vector<ModelData_SceneGraphElement, Base_Allocator<ModelData_SceneGraphElement>> PathType;
    typedef std::vector<opencascade::handle<AIS_InteractiveObject>,
                        Base_Allocator<opencascade::handle<AIS_InteractiveObject>>> ObjectList;

    //! The object of one vertex set, drawn with the set's own appearance;
    //! null for a null or empty set.
    static opencascade::handle<AIS_InteractiveObject> Create (const ModelData_PolyVertexSet& theVertexSet);

private:
    friend struct internal::ModelPrs_InteractiveObjectFactoryAccess;

    //! The objects of a representation seen through thePath (from the top of
    //! a walk down to the part), placed by the path's instance transformations
    //! and carrying the appearances inherited along it. With theSplit, one
    //! object per body or vertex set (null entries possible); without, at
    //! most one object.
    static ObjectList DoCreate (const ModelData_Representation& theRepresentation,
                                const PathType& thePath,
                                bool theSplit);
};

}

#endif
