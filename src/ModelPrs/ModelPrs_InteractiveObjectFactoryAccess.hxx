/*
 * Forwards to the factory's DoCreate with the arguments unchanged and keeps no state. With
 * theSplit on, the returned list has an entry per vertex set or body, some possibly null; with it
 * off, it has one entry at most.
 */
#ifndef _ModelPrs_InteractiveObjectFactoryAccess_HeaderFile
#define _ModelPrs_InteractiveObjectFactoryAccess_HeaderFile

#include <movri/ModelPrs_InteractiveObjectFactory.hxx>

namespace movri {
namespace internal {

//! The library's own door to the factory's representation conversion.
struct ModelPrs_InteractiveObjectFactoryAccess
{
    static ModelPrs_InteractiveObjectFactory::ObjectList DoCreate (const ModelData_Representation& theRepresentation,
                                                                   const ModelPrs_InteractiveObjectFactory::PathType& thePath,
                                                                   bool theSplit)
    {
        return ModelPrs_InteractiveObjectFactory::DoCreate (theRepresentation, thePath, theSplit);
    }
};

}
}

#endif
