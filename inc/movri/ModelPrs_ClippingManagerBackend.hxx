#ifndef _ModelPrs_ClippingManagerBackend_HeaderFile
#define _ModelPrs_ClippingManagerBackend_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <vector>

namespace movri {

class ModelData_Box;
class ModelPrs_ClippingPlane;

namespace internal {

//! Backend of a view port's ModelPrs_ClippingManager, made by the backend
//! factory's ClippingManager() creator.
class MOVRIVIEW_EXPORT ModelPrs_ClippingManagerBackend
{
public:
    virtual ~ModelPrs_ClippingManagerBackend();

    virtual void AddPlane (const ModelPrs_ClippingPlane& thePlane) = 0;
    //! The plane's equation changed.
    virtual void UpdatePlane (const ModelPrs_ClippingPlane& thePlane) = 0;
    virtual void RemovePlane (const ModelPrs_ClippingPlane& thePlane) = 0;
    virtual void RemoveAll() = 0;
    virtual std::vector<ModelPrs_ClippingPlane> Planes() const = 0;
    //! The scene box changed.
    virtual void SetBoundingBox (const ModelData_Box& theBox) = 0;
};

}
}

#endif
