#ifndef _ModelPrs_ViewCubeRenderingData_HeaderFile
#define _ModelPrs_ViewCubeRenderingData_HeaderFile

#include <movri/core/ModelData_Box2d.hxx>
#include <movri/core/ModelData_Point2d.hxx>

namespace movri {
namespace internal {

//! What a view port and its OCCT view share about the navigation cube; held
//! by std::shared_ptr. Written by the view port on the rendering thread
//! (rectangle, ratio, enabled flag), read by the view in the same frame.
struct ModelPrs_ViewCubeRenderingData
{
    //! The cube's rectangle in logical pixels, (10, 10)-(210, 210) by default.
    ModelData_Box2d myRectangle { ModelData_Point2d (10., 10.), ModelData_Point2d (210., 210.) };
    double          myDevicePixelRatio = 1.0;
    //! Set with every new rectangle, ratio or resize; the view clears it when it lays the cube out.
    bool            myIsDirty = true;
    bool            myIsEnabled = true;
};

}
}

#endif
