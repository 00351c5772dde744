#ifndef _ModelPrs_BRepRepresentationInteractiveObject_HeaderFile
#define _ModelPrs_BRepRepresentationInteractiveObject_HeaderFile

#include <movri/ModelPrs_BRepRepresentationContent.hxx>
#include <movri/ModelPrs_Macro.hxx>

#include <AIS_InteractiveObject.hxx>

namespace movri {
namespace internal {

//! Interactive object drawing the B-rep content of a representation (the
//! whole representation or one body of it) in one appearance, with the
//! appearances stored for sub-shapes overriding it (unless switched off).
//! Display modes 0 wireframe, 1 shaded, 2 shaded with face boundaries; other
//! modes draw nothing. Selection mode 0 picks the whole object, 4 its faces,
//! both from one set of per-face entities; the other modes are OCCT's.
//!
//! The creator calls ModelPrs_AppearanceHelper::Setup on the drawer before the
//! object is displayed. Compute runs on the thread that builds or updates the
//! presentation; each object has its own drawer.
class MOVRIVIEW_EXPORT ModelPrs_BRepRepresentationInteractiveObject : public AIS_InteractiveObject
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_BRepRepresentationInteractiveObject, AIS_InteractiveObject)

public:
    //! Shows the whole representation.
    ModelPrs_BRepRepresentationInteractiveObject (const ModelData_BRepRepresentation& theRepresentation,
         const ModelData_Appearance& theAppearance);

    //! Shows one body of the representation.
    ModelPrs_BRepRepresentationInteractiveObject (const ModelData_Body& theBody,
         const ModelData_BRepRepresentation& theRepresentation,
         const ModelData_Appearance& theAppearance);

    ~ModelPrs_BRepRepresentationInteractiveObject() override;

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
    ModelPrs_BRepRepresentationContent myContent;
};

}
}

#endif
