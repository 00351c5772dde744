#ifndef _X3DAIS_InteractiveObjectFactory_HeaderFile
#define _X3DAIS_InteractiveObjectFactory_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <AIS_InteractiveObject.hxx>
#include <Prs3d_Drawer.hxx>

namespace movri {

class X3DCore_X3DNode;

namespace internal {

//! Turns an X3D node tree into one interactive object.
class MOVRIVIEW_EXPORT X3DAIS_InteractiveObjectFactory
{
public:
    //! The object of the tree under theNode: a geometry's own object for a
    //! single geometry (or a Shape around one), multiple-connected containers
    //! for groups and transforms. Null for a null node or a tree without
    //! geometry. theDrawer (prepared by X3DAIS_Helper::Setup) is attached to
    //! every geometry object. Exceptions of OCCT or the core propagate.
    //! Several conversions may run in parallel on different trees.
    static Handle(AIS_InteractiveObject) Create (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                                 const Handle(Prs3d_Drawer)& theDrawer);
};

}
}

#endif
