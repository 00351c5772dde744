#ifndef _ModelPrs_SceneNodeImpl_HeaderFile
#define _ModelPrs_SceneNodeImpl_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_DisplayMode.hxx>
#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeData.hxx>
#include <movri/ModelPrs_SceneNodeFlushData.hxx>
#include <movri/ModelPrs_SceneNodeState.hxx>
#include <movri/ModelPrs_SelectionMode.hxx>
#include <movri/ModelPrs_VisibilityMode.hxx>

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <cstdint>
#include <vector>

namespace movri {

class ModelPrs_SceneNodeVisitor;

namespace internal {

class ModelPrs_ExtendedSceneNodeVisitor;
class ModelPrs_SceneNodeData;

//! Implementation of a scene node: children, removed children, change bits,
//! parent, attributes and the cached bounding box. See ModelPrs_SceneNode.
class MOVRIVIEW_EXPORT ModelPrs_SceneNodeImpl : public Base_HandledObject
{
public:
    typedef std::vector<ModelPrs_SceneNode> NodeVector;

    //! Reader of a node's attributes: one operation per value type, each doing
    //! nothing by default. Offer it to each attribute with VisitAttributes.
    class MOVRIVIEW_EXPORT AttributeVisitor
    {
    public:
        virtual ~AttributeVisitor();
        virtual void Visit (ModelPrs_SceneNodeFlushData* theFlushData);
        virtual void Visit (ModelPrs_VisibilityMode* theMode);
        virtual void Visit (std::shared_ptr<ModelPrs_SceneNode::Data>* theUserData);
        virtual void Visit (boost::intrusive_ptr<ModelPrs_SceneNodeData>* theData);
        virtual void Visit (ModelPrs_Geometry* theGeometry);
        virtual void Visit (ModelPrs_SelectionMode* theMode);
        virtual void Visit (ModelPrs_DisplayMode* theMode);
        virtual void Visit (ModelData_Transformation* theTransformation);
        virtual void Visit (ModelData_Appearance* theAppearance);
    };

    ModelPrs_SceneNodeImpl();
    //! Calls Remove on the backend data first; releases the subtree without deep recursion.
    ~ModelPrs_SceneNodeImpl() override;

    // Structure -----------------------------------------------------------------

    bool AddChildNode (ModelPrs_SceneNode& theChild);
    bool RemoveChildNode (ModelPrs_SceneNode& theChild);
    void RemoveChildrenNodes();

    const NodeVector& Children() const noexcept { return myChildren; }
    const NodeVector& RemovedChildren() const noexcept { return myRemovedChildren; }
    //! Empties the removed-children list (the update walk does so once it has taken them down).
    void ClearRemovedChildren();

    //! The parent (non-owning), or null.
    ModelPrs_SceneNodeImpl* Parent() const noexcept { return myParent; }
    //! True when theNode is this node or one of its ancestors.
    bool IsSelfOrAncestor (const ModelPrs_SceneNodeImpl* theNode) const noexcept;

    //! Extended walk: VisitEnter(node, removed); when true, children with removed = false,
    //! then removed children (with their subtrees) with removed = true; VisitLeave.
    void Accept (ModelPrs_ExtendedSceneNodeVisitor& theVisitor, bool theRemoved);

    // Change bits -----------------------------------------------------------------

    int  State() const noexcept { return myState; }
    void AddState (int theBits) noexcept { myState |= theBits; markSubtreeChanged(); }
    void RemoveState (int theBits) noexcept { myState &= ~theBits; }
    //! Keeps only ModelPrs_SNS_BoundingBoxDirty.
    void ResetState() noexcept { myState &= ModelPrs_SNS_BoundingBoxDirty; }
    //! True when every given bit is set.
    bool IsChanged (int theBits) const noexcept { return (myState & theBits) == theBits; }
    //! Adds every attribute bit; keeps the structural bits.
    void Invalidate() noexcept { myState |= ModelPrs_SNS_AllAttributes; markSubtreeChanged(); }

    //! False only when neither this node nor any node of its subtree has a
    //! state bit other than ModelPrs_SNS_BoundingBoxDirty or a removed child:
    //! every change of a state word sets the flag on the node and its
    //! ancestors. A full walk that has reset the subtree's state words and
    //! emptied its removed lists (the update walk) clears it with
    //! SetSubtreeUnchanged, so later walks may skip the subtree.
    bool IsSubtreeChanged() const noexcept { return mySubtreeChanged; }

    //! True for the hidden root of a scene (marked by the scene's backend).
    bool IsSceneRoot() const noexcept { return myIsSceneRoot; }
    void MarkSceneRoot() noexcept { myIsSceneRoot = true; }
    void SetSubtreeUnchanged() noexcept { mySubtreeChanged = false; }

    // Box -------------------------------------------------------------------------

    //! Box of the node's geometry and its descendants, in scene coordinates;
    //! written by the bounding-box pass.
    const ModelData_Box& Box() const noexcept { return myBox; }
    ModelData_Box&       ChangeBox() noexcept { return myBox; }

    //! What the bounding-box pass keeps of a subtree it walked, so that a later
    //! pass can take the subtree whole instead of walking it again.
    struct BoxPassRecord
    {
        //! No pass has walked the node yet.
        static constexpr signed char THE_NOT_WALKED = -1;

        //! The scene boxes of a subtree: its geometry drawn visible and drawn as ghost.
        struct SceneBoxes
        {
            ModelData_Box Visible;
            ModelData_Box Ghost;
        };

        std::unique_ptr<SceneBoxes> Subtree;                  //!< of a node with children (a leaf's box is its own)
        signed char                 Inherited = THE_NOT_WALKED; //!< visibility the ancestors handed down
        signed char                 Own = THE_NOT_WALKED;       //!< visibility of the node's own geometry
    };

    //! False only when no state bit and no child list changed in the subtree
    //! since the bounding-box pass last walked it: every change sets the flag
    //! on the node and its ancestors, and the pass clears it on the nodes it walks.
    bool IsSubtreeBoxChanged() const noexcept { return myBoxSubtreeChanged; }
    void SetSubtreeBoxUnchanged() noexcept { myBoxSubtreeChanged = false; }
    const BoxPassRecord& BoxPass() const noexcept { return myBoxPass; }
    BoxPassRecord&       ChangeBoxPass() noexcept { return myBoxPass; }

    // Attributes ------------------------------------------------------------------

    ModelPrs_Geometry                        Geometry() const;
    ModelData_Appearance                     Appearance() const;
    ModelData_Transformation                 Transformation() const;
    ModelPrs_DisplayMode                     DisplayMode() const;
    ModelPrs_SelectionMode                   SelectionMode() const;
    ModelPrs_VisibilityMode                  VisibilityMode() const;
    std::shared_ptr<ModelPrs_SceneNode::Data> UserData() const;
    //! True when the node has a geometry attribute.
    bool                                     HasGeometry() const;

    void SetGeometry       (const ModelPrs_Geometry& theGeometry);
    void SetAppearance     (const ModelData_Appearance& theAppearance);
    void SetTransformation (const ModelData_Transformation& theTransformation);
    void SetDisplayMode    (ModelPrs_DisplayMode theMode);
    void SetSelectionMode  (ModelPrs_SelectionMode theMode);
    void SetVisibilityMode (ModelPrs_VisibilityMode theMode);
    void SetUserData       (const std::shared_ptr<ModelPrs_SceneNode::Data>& theData);

    //! Backend data; the three calls leave the change bits alone.
    boost::intrusive_ptr<ModelPrs_SceneNodeData> Data() const;
    //! The backend data without taking a reference (valid while the node holds it), or null.
    ModelPrs_SceneNodeData* DataPointer() const noexcept { return myData.get(); }
    void SetData (const boost::intrusive_ptr<ModelPrs_SceneNodeData>& theData);
    void ClearData();

    //! Pending representation computation, or a null request.
    ModelPrs_SceneNodeFlushData FlushData() const;
    //! A null request removes it; sets ModelPrs_SNS_FlushDataChanged on a change.
    void SetFlushData (const ModelPrs_SceneNodeFlushData& theFlushData);

    //! Offers the visitor to each attribute in list order.
    void VisitAttributes (AttributeVisitor& theVisitor);
    //! Number of attributes.
    std::size_t NbAttributes() const noexcept { return myNbAttributes; }

private:
    void dropFromRemovedLists (ModelPrs_SceneNodeImpl& theChild);
    //! Marks a child that leaves this node's child list; true when it must wait
    //! in this node's removed list (it was shown here at the last update).
    static bool takeOut (ModelPrs_SceneNodeImpl& theChild) noexcept;

    //! Attribute kinds, numbered as the visitor slots (minus one).
    enum AttributeKind : unsigned char
    {
        AK_FlushData, AK_VisibilityMode, AK_UserData, AK_Data, AK_Geometry,
        AK_SelectionMode, AK_DisplayMode, AK_Transformation, AK_Appearance, AK_NbKinds
    };

    bool hasAttribute (AttributeKind theKind) const noexcept { return (myPresent >> theKind) & 1u; }
    void appendAttribute (AttributeKind theKind) noexcept;
    void removeAttribute (AttributeKind theKind) noexcept;
    template <typename T, typename Equal>
    void setValue (AttributeKind theKind, T& theSlot, const T& theValue, bool theIsNotSet, int theBits, Equal theEqual);
    void addBits (int theBits) noexcept
    {
        if (theBits != 0) {
            myState |= theBits;
            markSubtreeChanged();
        }
    }
    //! Sets both subtree flags here and up the parent chain; stops at the
    //! first ancestor that has both (its own ancestors have them too).
    void markSubtreeChanged() noexcept
    {
        for (ModelPrs_SceneNodeImpl* aNode = this; aNode && !(aNode->mySubtreeChanged && aNode->myBoxSubtreeChanged);
             aNode = aNode->myParent) {
            aNode->mySubtreeChanged = true;
            aNode->myBoxSubtreeChanged = true;
        }
    }
    //! Sets both subtree flags on this node only (a child that leaves or joins a list).
    void markOwnSubtreeChanged() noexcept
    {
        mySubtreeChanged = true;
        myBoxSubtreeChanged = true;
    }

private:
    ModelData_Box                                             myBox;
    BoxPassRecord                                             myBoxPass;
    NodeVector                                                myChildren;
    NodeVector                                                myRemovedChildren;
    int                                                       myState;
    ModelPrs_SceneNodeImpl*                                   myParent;
    // Attributes are stored in place, one slot per kind (a node has at most one
    // of each); myOrder lists the kinds present in the order they were first set.
    unsigned short                                            myPresent;
    unsigned char                                             myNbAttributes;
    unsigned char                                             myOrder[AK_NbKinds];
    bool                                                      mySubtreeChanged;
    bool                                                      myBoxSubtreeChanged = true;  //!< a new node is walked once
    bool                                                      myIsSceneRoot = false;
    std::uint32_t                                             myRemovedHolds; //!< removed lists holding this node (may over-count)
    ModelPrs_VisibilityMode                                   myVisibilityMode;
    ModelPrs_SelectionMode                                    mySelectionMode;
    ModelPrs_DisplayMode                                      myDisplayMode;
    ModelPrs_Geometry                                         myGeometry;
    ModelData_Appearance                                      myAppearance;
    boost::intrusive_ptr<ModelPrs_SceneNodeData>              myData;
    std::shared_ptr<ModelPrs_SceneNode::Data>                 myUserData;
    ModelPrs_SceneNodeFlushData                               myFlushData;
    ModelData_Transformation                                  myTransformation;
};

//! Walks a child vector: for each non-null node, VisitEnter; when true, the
//! node's children the same way; then VisitLeave. The vector's length is read
//! again after each child. Iterative: the depth of the tree is not bounded by
//! the stack.
MOVRIVIEW_EXPORT void VisitChildNodes (const std::vector<ModelPrs_SceneNode>& theNodes,
                                       ModelPrs_SceneNodeVisitor& theVisitor);

}
}

#endif
