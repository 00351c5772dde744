#ifndef _ModelPrs_OCCBRepRepresentationInteractiveObject_HeaderFile
#define _ModelPrs_OCCBRepRepresentationInteractiveObject_HeaderFile

#include <movri/ModelPrs_BRepRepresentationContent.hxx>
#include <movri/ModelPrs_Macro.hxx>

#include <AIS_InteractiveObject.hxx>

namespace movri {
namespace internal {

//! Scene-node flavour of the B-rep object, made by the scene display backend's
//! builders: behaves as ModelPrs_BRepRepresentationInteractiveObject and in
//! addition opts its presentations into the batching renderer (switch
//! MOVRI_VANTIL_NEW_RENDERER, read at construction, default true).
class MOVRIVIEW_EXPORT ModelPrs_OCCBRepRepresentationInteractiveObject : public AIS_InteractiveObject
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCBRepRepresentationInteractiveObject, AIS_InteractiveObject)

public:
    //! Shows the whole representation.
    ModelPrs_OCCBRepRepresentationInteractiveObject (const ModelData_BRepRepresentation& theRepresentation,
         const ModelData_Appearance& theAppearance);

    //! Shows one body of the representation.
    ModelPrs_OCCBRepRepresentationInteractiveObject (const ModelData_Body& theBody,
         const ModelData_BRepRepresentation& theRepresentation,
         const ModelData_Appearance& theAppearance);

    ~ModelPrs_OCCBRepRepresentationInteractiveObject() override;

    //! Stores the appearance when it differs; recomputation is the caller's.
    void SetAppearance (const ModelData_Appearance& theAppearance) { myContent.SetAppearance (theAppearance); }
    const ModelData_Appearance& Appearance() const { return myContent.Appearance(); }

    //! Whether appearances stored for sub-shapes override the object's (default true).
    void SetPriorityOfSubshapesAppearance (bool theValue) { myContent.SetPriorityOfSubshapesAppearance (theValue); }
    bool PriorityOfSubshapesAppearance() const { return myContent.PriorityOfSubshapesAppearance(); }

    const ModelData_BRepRepresentation& Representation() const { return myContent.Representation(); }
    //! The one body shown, or null for the whole representation.
    const ModelData_Body& Body() const { return myContent.Body(); }

    //! What this object shows, shared in form with the other B-rep object.
    ModelPrs_BRepRepresentationContent& Content() noexcept { return myContent; }

    //! Switches the mixed owners to whole-object (0) or face (4) picking.
    void ActivateSelectionMode (int theMode) const;

    Standard_Boolean AcceptDisplayMode (const Standard_Integer theMode) const override;

    //! Sets the width of the drawer's own line, wire, boundary and seen-line
    //! aspects; throws Standard_OutOfRange for a width of 0 or below (or NaN).
    void SetWidth (const Standard_Real theWidth) override;

    //! Sets the material of the drawer's own shading aspect on both sides.
    void SetMaterial (const Graphic3d_MaterialAspect& theMaterial) override;

    Standard_Boolean AcceptShapeDecomposition() const override { return Standard_True; }

    //! Mode 4 reuses the entities of mode 0 (computed first when missing).
    void ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                           const Standard_Integer theMode) override;

protected:
    void Compute (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                  const Handle(Prs3d_Presentation)& thePrs,
                  const Standard_Integer theMode) override;

private:
    bool                               myBatching;
    ModelPrs_BRepRepresentationContent myContent;
};

}
}

#endif
