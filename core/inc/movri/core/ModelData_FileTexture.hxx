#ifndef _ModelData_FileTexture_HeaderFile
#define _ModelData_FileTexture_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Texture.hxx>

namespace movri {

//! A texture read from an image file (when it is uploaded, not when made).
class MOVRICORE_EXPORT ModelData_FileTexture : public ModelData_Texture
{
public:
    ModelData_FileTexture() = default;
    explicit ModelData_FileTexture (const Base_UTF16String& theFilePath);

    //! The image file path; empty for a null texture.
    Base_UTF16String FilePath() const;
};

}

#endif
