#ifndef _ModelPrs_ViewCube_HeaderFile
#define _ModelPrs_ViewCube_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

namespace movri {

class ModelPrs_ViewCubeStyle;

namespace internal {

//! The navigation cube drawn by a view port's OCCT view over the scene; held
//! by std::shared_ptr by the view and weakly by the view-cube handler.
class MOVRIVIEW_EXPORT ModelPrs_ViewCube
{
public:
    virtual ~ModelPrs_ViewCube();

    //! Takes the style's five colours into the cube's aspects.
    virtual void SetStyle (const ModelPrs_ViewCubeStyle& theStyle) = 0;
};

}
}

#endif
