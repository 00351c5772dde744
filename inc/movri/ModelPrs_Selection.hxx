#ifndef _ModelPrs_Selection_HeaderFile
#define _ModelPrs_Selection_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_PublicObject.hxx>

namespace movri {

class ModelData_Shape;
class ModelData_ShapeList;
class ModelPrs_SceneNode;
class ModelPrs_SelectionVisitor;

namespace internal {
class ModelPrs_SelectionImpl;
}

//! What is selected: scene nodes, each as a whole or by some of its sub-shapes.
//!
//! A value shared by handle: Append and Merge change it in place, so every copy
//! sees the change. A default-constructed selection is null and reads as empty;
//! the first Append or Merge gives it an implementation. Nodes are told apart by
//! identity, shapes by ModelData_Shape equality (orientation included). The
//! order in which Accept meets the entries is fixed for one value but otherwise
//! unspecified. No lock: use one handle family from one thread at a time.
class MOVRIVIEW_EXPORT ModelPrs_Selection : public Base_PublicObject
{
public:
    //! A null selection.
    ModelPrs_Selection() noexcept = default;
    //! An empty selection.
    explicit ModelPrs_Selection (Base_PublicObject::initialized);
    //! Wraps (shares) the given implementation.
    explicit ModelPrs_Selection (internal::ModelPrs_SelectionImpl* theImpl) noexcept;

    //! Selects the whole node, dropping any sub-shapes recorded for it.
    //! Throws Base_Exception for a null node.
    void Append (const ModelPrs_SceneNode& theNode);
    //! Adds a sub-shape of the node (a whole-node entry becomes a sub-shape entry).
    //! A null shape adds nothing, but the node gets an entry. Throws Base_Exception for a null node.
    void Append (const ModelPrs_SceneNode& theNode, const ModelData_Shape& theShape);
    //! Adds the shapes in list order; an empty list leaves an existing entry as it
    //! is and makes a new entry a whole-node one. Throws Base_Exception for a null node.
    void Append (const ModelPrs_SceneNode& theNode, const ModelData_ShapeList& theShapes);
    //! Adds every entry of theOther to this selection; nothing when theOther is null.
    void Merge (const ModelPrs_Selection& theOther);

    //! Calls Visit (node, shapes) for a sub-shape entry and Visit (node) for a
    //! whole-node entry; nothing for a null selection.
    void Accept (ModelPrs_SelectionVisitor& theVisitor) const;

    internal::ModelPrs_SelectionImpl* Impl() const noexcept;

private:
    internal::ModelPrs_SelectionImpl& changeImpl();
};

}

#endif
