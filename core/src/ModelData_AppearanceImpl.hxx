/*
 * Shared data behind ModelData_Appearance, which reads and writes these fields directly; a null
 * handle marks an unset colour, material or texture set.
 */
#ifndef _ModelData_AppearanceImpl_HeaderFile
#define _ModelData_AppearanceImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_ColorObject.hxx>
#include <movri/core/ModelData_LineProperties.hxx>
#include <movri/core/ModelData_MaterialObject.hxx>
#include <movri/core/ModelData_TextureSet.hxx>

namespace movri {

//! Implementation of ModelData_Appearance: each component is optional.
class ModelData_AppearanceImpl : public Base_HandledObject
{
public:
    ModelData_AppearanceImpl() = default;

    ModelData_ColorObject    myColor;
    ModelData_MaterialObject myMaterial;
    ModelData_LineProperties myLineProperties;
    // Tells whether myLineProperties counts; setting and removing must update both together.
    bool                     myHasLineProperties = false;
    ModelData_TextureSet     myTextureSet;
};

}

#endif
