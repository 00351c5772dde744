/*
 * Gives the material nodes a common handle type, so that an appearance can hold either kind; the
 * protected constructor leaves creation to derived classes.
 */
#ifndef _X3DShape_X3DMaterialNode_HeaderFile
#define _X3DShape_X3DMaterialNode_HeaderFile

#include <movri/core/X3DCore_X3DNode.hxx>

namespace movri {

//! Base of the material nodes (Material, TwoSidedMaterial).
class MOVRICORE_EXPORT X3DShape_X3DMaterialNode : public X3DCore_X3DNode
{
    DEFINE_STANDARD_RTTIEXT (X3DShape_X3DMaterialNode, X3DCore_X3DNode)
public:
    ~X3DShape_X3DMaterialNode() override;

protected:
    X3DShape_X3DMaterialNode() = default;
};

}

#endif
