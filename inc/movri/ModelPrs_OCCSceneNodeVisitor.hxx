#ifndef _ModelPrs_OCCSceneNodeVisitor_HeaderFile
#define _ModelPrs_OCCSceneNodeVisitor_HeaderFile

#include <movri/ModelPrs_ExtendedSceneNodeVisitor.hxx>
#include <movri/ModelPrs_OCCSceneData.hxx>
#include <movri/ModelPrs_OCCSceneDataToDisplay.hxx>
#include <movri/ModelPrs_OCCSceneDataToTransform.hxx>
#include <movri/ModelPrs_OCCSceneDataToUpdateAppearance.hxx>
#include <movri/ModelPrs_OCCSceneDisplayerData.hxx>
#include <movri/ModelPrs_SceneNodeDisplayAttributes.hxx>

#include <movri/core/Base_Allocator.hxx>

#include <list>
#include <vector>

namespace movri {
namespace internal {

class ModelPrs_OCCSceneNodeDataManager;

//! The update walk: resolves every node's inherited display attributes and
//! sorts the changed nodes into lists of existing presentations (remove,
//! erase, transform, re-colour, ghost, display) and displayer data (nodes
//! that need a new presentation). Resets the nodes' change bits on leave.
//! Lives for one Update, on the Update thread.
class MOVRIVIEW_EXPORT ModelPrs_OCCSceneNodeVisitor : public ModelPrs_ExtendedSceneNodeVisitor
{
public:
    template <typename T> using List = std::list<T, Base_Allocator<T>>;
    typedef std::vector<boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>,
                        Base_Allocator<boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>>> DisplayerDataVector;

    //! Starts with nothing pushed.
    ModelPrs_OCCSceneNodeVisitor();
    //! Pushes the given values as the outermost level: the appearance when not
    //! null, the display mode unless 100, the selection mode unless 0x8000, the
    //! transformation unless identity, the visibility mode unless 100.
    explicit ModelPrs_OCCSceneNodeVisitor (const ModelPrs_SceneNodeDisplayAttributes::Values& theInitial);
    ~ModelPrs_OCCSceneNodeVisitor() override;

    //! The manager whose sharing the walk respects: a node whose appearance
    //! changes while its built object is shared with other nodes leaves the
    //! shared entry and is built again for its new appearance. May be null.
    void SetManager (ModelPrs_OCCSceneNodeDataManager* theManager) noexcept { myManager = theManager; }

    bool VisitEnter (const ModelPrs_SceneNode& theNode, bool theRemoved) override;
    void VisitLeave (const ModelPrs_SceneNode& theNode, bool theRemoved) override;

    //! Walks a non-null node with its subtree as ModelPrs_SceneNodeImpl::Accept
    //! does, with the same lists and state words as the result, but passes over
    //! every subtree that holds no change (ModelPrs_SceneNodeImpl::IsSubtreeChanged)
    //! under a path whose bits change nothing either: such a subtree would add
    //! nothing to any list. Clears the subtree flag of each node it has walked
    //! completely (not of nodes visited as removed).
    void Walk (const ModelPrs_SceneNode& theNode, bool theRemoved);

    const DisplayerDataVector&                         DisplayerData() const noexcept { return myDisplayerData; }
    const List<ModelPrs_OCCSceneData>&                 GhostList() const noexcept { return myGhostList; }
    const List<ModelPrs_OCCSceneDataToDisplay>&        DisplayList() const noexcept { return myDisplayList; }
    const List<ModelPrs_OCCSceneData>&                 EraseList() const noexcept { return myEraseList; }
    const List<ModelPrs_OCCSceneData>&                 RemoveList() const noexcept { return myRemoveList; }
    //! Node data of another scene's display (a node the host moved here from a
    //! scene that has not taken it down), to leave that display
    //! (ModelPrs_OCCSceneNodeData::LeaveDisplay) once the walk is over; a node
    //! that stays is built anew. Empty without a manager.
    const List<ModelPrs_OCCSceneData>&                 ForeignList() const noexcept { return myForeignList; }
    const List<ModelPrs_OCCSceneDataToTransform>&      TransformList() const noexcept { return myTransformList; }
    const List<ModelPrs_OCCSceneDataToUpdateAppearance>& AppearanceList() const noexcept { return myAppearanceList; }

    //! The lists for a caller that hands them on whole (moving them out).
    List<ModelPrs_OCCSceneData>&                   ChangeGhostList() noexcept { return myGhostList; }
    List<ModelPrs_OCCSceneDataToDisplay>&          ChangeDisplayList() noexcept { return myDisplayList; }
    List<ModelPrs_OCCSceneData>&                   ChangeEraseList() noexcept { return myEraseList; }
    List<ModelPrs_OCCSceneData>&                   ChangeRemoveList() noexcept { return myRemoveList; }
    List<ModelPrs_OCCSceneData>&                   ChangeForeignList() noexcept { return myForeignList; }
    List<ModelPrs_OCCSceneDataToTransform>&        ChangeTransformList() noexcept { return myTransformList; }
    List<ModelPrs_OCCSceneDataToUpdateAppearance>& ChangeAppearanceList() noexcept { return myAppearanceList; }

private:
    //! What one node pushed onto the display attributes.
    struct Level
    {
        int  State;         //!< the node's own state word
        int  PathState;     //!< OR of the state words from the root to the node
        int  Pushed;        //!< mask bits of the pushed kinds (0x1, 0x4, 0x20, 0x40, 0x80)
        int  Appearances;   //!< number of appearances pushed (a vertex set adds its own)
    };

    //! One node of Walk's path. A child is read in place from its parent's child
    //! list (which the walk never changes); a member of a removed list is held,
    //! as a node may empty its removed list while an outer visit reads it.
    struct Frame
    {
        const ModelPrs_SceneNode* Child;  //!< null for a held member
        ModelPrs_SceneNode        Held;
        bool                      Removed;
        std::size_t               Index;  //!< children first, then removed children

        const ModelPrs_SceneNode& Node() const noexcept { return Child ? *Child : Held; }
    };

    //! True for presented data that another manager than this walk's made.
    bool isForeign (const ModelPrs_SceneNodeData* theData) const;

    //! True for a member of a removed list that has a parent again within the
    //! tree this walk started at.
    bool isAddedElsewhereInWalk (const ModelPrs_SceneNodeImpl* theNode) const noexcept;

    //! True when Walk may pass over the node (entered below the current path).
    bool isUnchanged (const ModelPrs_SceneNodeImpl* theNode) const noexcept;

    DisplayerDataVector                         myDisplayerData;
    List<ModelPrs_OCCSceneData>                 myGhostList;
    List<ModelPrs_OCCSceneDataToDisplay>        myDisplayList;
    List<ModelPrs_OCCSceneData>                 myEraseList;
    List<ModelPrs_OCCSceneData>                 myRemoveList;
    List<ModelPrs_OCCSceneData>                 myForeignList;
    List<ModelPrs_OCCSceneDataToTransform>      myTransformList;
    List<ModelPrs_OCCSceneDataToUpdateAppearance> myAppearanceList;
    ModelPrs_SceneNodeDisplayAttributes         myAttributes;
    std::vector<Level>                          myPath;
    std::vector<Frame>                          myFrames;
    ModelPrs_OCCSceneNodeDataManager*           myManager;
    const ModelPrs_SceneNodeImpl*               myWalkRoot = nullptr; //!< the node the walk entered first
};

}
}

#endif
