#ifndef _ModelData_PartImpl_HeaderFile
#define _ModelData_PartImpl_HeaderFile

#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_SceneGraphElementImpl.hxx>

namespace movri {

class Base_ProgressStatus;

//! Implementation of `ModelData_Part`: four representation slots (B-rep, fine,
//! medium, coarse).
class MOVRICORE_EXPORT ModelData_PartImpl : public ModelData_SceneGraphElementImpl
{
public:
    static constexpr int NumberOfSlots = 4;

    explicit ModelData_PartImpl (const Base_UTF16String& theName) : ModelData_SceneGraphElementImpl (theName) {}
    ~ModelData_PartImpl() override;

    ModelData_TypeId TypeId() const override;

    void SetBRepRepresentation (const ModelData_BRepRepresentation& theRepresentation);
    //! Throws Base_Exception unless the level is the fine, medium or coarse one.
    void SetPolyRepresentation (const ModelData_PolyRepresentation& theRepresentation,
                                ModelData_RepresentationMask        theLevel);

    const ModelData_BRepRepresentation& BRepRepresentation() const { return myBRep; }
    ModelData_PolyRepresentation PolyRepresentation (ModelData_RepresentationMask theMask) const;
    ModelData_Representation Representation (const ModelData_RepresentationSelector& theSelector) const;

    //! Offers every selected representation to the visitor in slot order.
    void Accept (ModelData_Part::RepresentationVisitor& theVisitor, const ModelData_RepresentationSelector& theSelector) const;
    //! The same; stops before the next representation once the status reports cancellation.
    void Accept (ModelData_Part::RepresentationVisitor&  theVisitor,
                 const ModelData_RepresentationSelector& theSelector,
                 const Base_ProgressStatus&             theStatus) const;

    //! The slot bit of index 0..3 (B-rep, fine, medium, coarse).
    static ModelData_RepresentationMask SlotMask (int theIndex);
    //! The representation of slot `theIndex` (0..3); may be null.
    ModelData_Representation SlotRepresentation (int theIndex) const;

private:
    template <typename Cancel>
    void doAccept (ModelData_Part::RepresentationVisitor& theVisitor,
                   const ModelData_RepresentationSelector& theSelector,
                   const Cancel& theCancel) const;

    ModelData_BRepRepresentation myBRep;
    ModelData_PolyRepresentation myPoly[3];
};

}

#endif
