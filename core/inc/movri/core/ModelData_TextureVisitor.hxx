/*
 * Separates the texture kinds by overload, one pure virtual call operator per kind, so a concrete
 * visitor must handle both before it can be instantiated.
 */
#ifndef _ModelData_TextureVisitor_HeaderFile
#define _ModelData_TextureVisitor_HeaderFile

#include <movri/core/Base_Macro.hxx>

namespace movri {

class ModelData_FileTexture;
class ModelData_PixMapTexture;

//! Visitor over the texture kinds (ModelData_Texture::Accept).
class MOVRICORE_EXPORT ModelData_TextureVisitor
{
public:
    virtual ~ModelData_TextureVisitor();
    virtual void operator() (const ModelData_PixMapTexture& theTexture) = 0;
    virtual void operator() (const ModelData_FileTexture& theTexture) = 0;
};

}

#endif
