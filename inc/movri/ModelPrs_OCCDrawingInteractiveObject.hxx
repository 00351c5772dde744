#ifndef _ModelPrs_OCCDrawingInteractiveObject_HeaderFile
#define _ModelPrs_OCCDrawingInteractiveObject_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_OCCHelper.hxx>

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_DrawingElement.hxx>

#include <AIS_InteractiveObject.hxx>

namespace movri {
namespace internal {

//! Shows one geometric element of a 2D drawing sheet, lying in the XOY plane:
//! curve sets and contours as polylines, point sets as points and hatches as
//! meshed faces filled with their pattern texture (holes cut out). Texts,
//! dimensions and the other kinds give an empty presentation (texts and
//! dimensions are label objects). Every display and selection mode gives the
//! same; one owner selects the whole element.
//!
//! Colours: lines and points in OCCT grey 75, hatches with a black material;
//! an appearance with a generic colour colours all of them while computing,
//! and the drawer is given back unchanged afterwards.
//!
//! Threads: BuildDrawingPresentationData may run on a building thread before
//! display; Compute, ComputeSelection and SetAppearance run under the scene's
//! interactive-context lock. One object is never used by two threads at once.
class MOVRIVIEW_EXPORT ModelPrs_OCCDrawingInteractiveObject : public AIS_InteractiveObject
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCDrawingInteractiveObject, AIS_InteractiveObject)
public:
    //! Shares the element (may be null: nothing is shown).
    explicit ModelPrs_OCCDrawingInteractiveObject (const ModelData_DrawingElement& theElement);
    ~ModelPrs_OCCDrawingInteractiveObject() override;

    //! Builds the primitive arrays once (hatch faces are meshed here) and
    //! installs the hatch texture into the drawer's own shading aspect; later
    //! calls do nothing. An element that yields nothing is tried again.
    void BuildDrawingPresentationData();

    //! Stores the appearance (shared); the caller marks the presentations for recomputation.
    void SetAppearance (const ModelData_Appearance& theAppearance);
    const ModelData_Appearance& Appearance() const noexcept { return myAppearance; }
    const ModelData_DrawingElement& Element() const noexcept { return myElement; }
    const ModelPrs_OCCHelper::PrimitiveArrayCache& Arrays() const noexcept { return myArrays; }

    //! Name of the embedded hatch image ("hatch/" + name + ".png") of a pattern
    //! and style (0 plain, 1 mirrored, 2 double); empty for a plain filled area.
    static Base_UTF16String HatchTextureName (int thePattern, int theStyle);

    //! One owner (priority 0) for the arrays' entities, whatever the mode; uses
    //! the arrays built before.
    void ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                                            const Standard_Integer theMode) override;

protected:
    //! Draws the arrays, whatever the mode.
    void Compute (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                   const Handle(Prs3d_Presentation)& thePrs,
                                   const Standard_Integer theMode) override;

private:
    ModelData_DrawingElement                myElement;
    ModelData_Appearance                    myAppearance;
    ModelPrs_OCCHelper::PrimitiveArrayCache myArrays;
};

}
}

#endif
