#ifndef _ModelData_Part_HeaderFile
#define _ModelData_Part_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_RepresentationMask.hxx>
#include <movri/core/ModelData_RepresentationVisitor.hxx>
#include <movri/core/ModelData_SceneGraphElement.hxx>

namespace movri {

class Base_ProgressStatus;
class ModelData_BRepRepresentation;
class ModelData_PartImpl;
class ModelData_PolyRepresentation;
class ModelData_Representation;
class ModelData_RepresentationSelector;

//! A leaf of the scene graph holding the geometry of one product: at most one
//! B-rep representation and one polygonal representation for each level of
//! detail (fine, medium, coarse). Name selectors match the representations'
//! own names (`ModelData_Representation::Name`). Null by default.
class MOVRICORE_EXPORT ModelData_Part : public ModelData_SceneGraphElement
{
public:
    //! Visits the representations of a part (`Accept`) or one representation
    //! (`ModelData_Representation::Accept`). Both operations do nothing by default.
    class MOVRICORE_EXPORT RepresentationVisitor : public ModelData_RepresentationVisitor
    {
    public:
        ~RepresentationVisitor() override;
        void Visit (const ModelData_PolyRepresentation& theRepresentation) override;
        void Visit (const ModelData_BRepRepresentation& theRepresentation) override;
    };

    //! Routes every kind of representation to one operation.
    class MOVRICORE_EXPORT CombinedRepresentationVisitor : public RepresentationVisitor
    {
    public:
        void Visit (const ModelData_PolyRepresentation& theRepresentation) override;
        void Visit (const ModelData_BRepRepresentation& theRepresentation) override;
        virtual void Visit (const ModelData_Representation& theRepresentation) = 0;
    };

    ModelData_Part() noexcept = default;
    explicit ModelData_Part (initialized);
    explicit ModelData_Part (const Base_UTF16String& theName);
    //! A new part with one B-rep representation.
    explicit ModelData_Part (const ModelData_BRepRepresentation& theRepresentation,
                             const Base_UTF16String&             theName = Base_UTF16String());
    //! A new part with one polygonal representation of the fine level.
    explicit ModelData_Part (const ModelData_PolyRepresentation& theRepresentation,
                             const Base_UTF16String&            theName = Base_UTF16String());

    static ModelData_TypeId GetTypeId();
    //! The element as a part; null when it is null or of another kind.
    static ModelData_Part Cast (const ModelData_SceneGraphElement& theElement);

    //! Sets the B-rep representation (replacing an earlier one); a null one removes it.
    //! Throws Base_Exception on a null part.
    void AddRepresentation (const ModelData_BRepRepresentation& theRepresentation);
    //! Sets the polygonal representation of one level (`ModelData_RM_FineLOD`,
    //! `ModelData_RM_MediumLOD` or `ModelData_RM_CoarseLOD`; anything else throws
    //! Base_Exception); a null one removes it.
    void AddRepresentation (const ModelData_PolyRepresentation& theRepresentation,
                            ModelData_RepresentationMask        theLevel = ModelData_RM_FineLOD);

    //! Null when the part has none.
    ModelData_BRepRepresentation BRepRepresentation() const;
    //! The finest polygonal representation whose level is in the mask; null when none.
    ModelData_PolyRepresentation PolyRepresentation (ModelData_RepresentationMask theMask = ModelData_RM_Poly) const;
    //! The first selected representation in slot order (B-rep, fine, medium, coarse); null when none.
    ModelData_Representation Representation (const ModelData_RepresentationSelector& theSelector) const;
    //! Same as `Representation` with a mask selector.
    ModelData_Representation Representation (ModelData_RepresentationMask theMask) const;

    //! Offers every selected representation to the visitor, in slot order.
    void Accept (RepresentationVisitor& theVisitor, const ModelData_RepresentationSelector& theSelector) const;
    //! Offers every representation to the visitor, in slot order.
    void Accept (RepresentationVisitor& theVisitor) const;
    using ModelData_SceneGraphElement::Accept;

    ModelData_PartImpl* PartImpl() const noexcept;
};

}

#endif
