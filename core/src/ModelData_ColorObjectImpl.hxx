/*
 * Carries the colour behind a ModelData_ColorObject; the member is public and read directly, and
 * finiteness is checked by the handle's constructor, not here.
 */
#ifndef _ModelData_ColorObjectImpl_HeaderFile
#define _ModelData_ColorObjectImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_Color.hxx>

namespace movri {

//! Implementation of ModelData_ColorObject: one colour value.
class ModelData_ColorObjectImpl : public Base_HandledObject
{
public:
    explicit ModelData_ColorObjectImpl (const ModelData_Color& theColor) : myColor (theColor) {}
    ModelData_Color myColor;
};

}

#endif
