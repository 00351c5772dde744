/*
 * Stores the text settings behind ModelData_TextProperties. The initialisers below are also the
 * values that getters report for a null object, so changing one changes both.
 */
#ifndef _ModelData_TextPropertiesImpl_HeaderFile
#define _ModelData_TextPropertiesImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_TextProperties.hxx>

namespace movri {

//! Implementation of ModelData_TextProperties.
class ModelData_TextPropertiesImpl : public Base_HandledObject
{
public:
    float                                       myFontSize = 1.f;
    ModelData_TextProperties::JustificationType myJustification = ModelData_TextProperties::TopLeft;
    float                                       myRotation = 0.f;
};

}

#endif
