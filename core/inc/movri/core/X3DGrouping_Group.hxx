/*
 * Defines the plain container node, which takes its child list from the base class and adds just
 * its own visitor dispatch.
 */
#ifndef _X3DGrouping_Group_HeaderFile
#define _X3DGrouping_Group_HeaderFile

#include <movri/core/X3DGrouping_X3DGroupingNode.hxx>

namespace movri {

//! Grouping node without placement of its own.
class MOVRICORE_EXPORT X3DGrouping_Group : public X3DGrouping_X3DGroupingNode
{
    DEFINE_STANDARD_RTTIEXT (X3DGrouping_Group, X3DGrouping_X3DGroupingNode)
public:
    // A new group starts without children.
    X3DGrouping_Group() = default;
    ~X3DGrouping_Group() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;
};

}

#endif
