/*
 * Wraps one copied material in a handled object, whose public field the accessors of
 * ModelData_MaterialObject read directly; it checks nothing itself.
 */
#ifndef _ModelData_MaterialObjectImpl_HeaderFile
#define _ModelData_MaterialObjectImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_Material.hxx>

namespace movri {

//! Implementation of ModelData_MaterialObject: one material value.
class ModelData_MaterialObjectImpl : public Base_HandledObject
{
public:
    explicit ModelData_MaterialObjectImpl (const ModelData_Material& theMaterial) : myMaterial (theMaterial) {}
    ModelData_Material myMaterial;
};

}

#endif
