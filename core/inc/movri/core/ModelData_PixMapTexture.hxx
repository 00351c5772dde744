#ifndef _ModelData_PixMapTexture_HeaderFile
#define _ModelData_PixMapTexture_HeaderFile

#include <movri/core/ModelData_PixMap.hxx>
#include <movri/core/ModelData_Texture.hxx>

namespace movri {

//! A texture on an in-memory image (shared, not copied).
class MOVRICORE_EXPORT ModelData_PixMapTexture : public ModelData_Texture
{
public:
    ModelData_PixMapTexture() = default;
    explicit ModelData_PixMapTexture (const ModelData_PixMap& thePixMap);

    //! The image; null for a null texture.
    ModelData_PixMap PixMap() const;
};

}

#endif
