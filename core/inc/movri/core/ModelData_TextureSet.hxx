#ifndef _ModelData_TextureSet_HeaderFile
#define _ModelData_TextureSet_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_Texture.hxx>

namespace movri {

class ModelData_TextureSetImpl;

//! The textures of an appearance, a shared handle. Null by default.
//! Appearances compare texture sets by identity. Impl<ModelData_TextureSetImpl>() gives the implementation.
class MOVRICORE_EXPORT ModelData_TextureSet : public Base_PublicObject
{
public:
    ModelData_TextureSet() = default;
    //! A set with a diffuse texture.
    explicit ModelData_TextureSet (const ModelData_Texture& theDiffuseTexture);

    //! The diffuse texture; null when there is none.
    ModelData_Texture DiffuseTexture() const;
    //! Sets the diffuse texture (creates the set when null).
    void SetDiffuseTexture (const ModelData_Texture& theTexture);

};

}

#endif
