#ifndef _ModelPrs_ViewPortNotifyer_HeaderFile
#define _ModelPrs_ViewPortNotifyer_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

namespace movri {

class ModelData_Point2d;

namespace internal {

class ModelPrs_Cursor;

//! Callbacks a host implements for its on-screen view port. The library never
//! owns it; it must outlive the view port. Called on the host's thread.
class MOVRIVIEW_EXPORT ModelPrs_ViewPortNotifyer
{
public:
    virtual ~ModelPrs_ViewPortNotifyer();

    //! The host should call Render soon.
    virtual void RequestUpdate() = 0;
    //! The host should show this cursor (a type and a resource name for
    //! ModelPrs_ResourceManager::Path, empty for types without one).
    virtual void SetCursor (const ModelPrs_Cursor& theCursor) = 0;
    //! The host should open its context menu at this logical window point.
    virtual void ShowContextMenu (const ModelData_Point2d& thePoint) = 0;
};

}
}

#endif
