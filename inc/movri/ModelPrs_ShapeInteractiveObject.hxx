#ifndef _ModelPrs_ShapeInteractiveObject_HeaderFile
#define _ModelPrs_ShapeInteractiveObject_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Shape.hxx>

#include <AIS_InteractiveObject.hxx>

namespace movri {
namespace internal {

//! Interactive object drawing one shape of a B-rep representation in the
//! appearance the representation stores for it, in display modes 0 wireframe,
//! 1 shaded and 2 shaded with face boundaries; it is not selectable. A tool
//! for hosts: the library itself never makes one.
class MOVRIVIEW_EXPORT ModelPrs_ShapeInteractiveObject : public AIS_InteractiveObject
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_ShapeInteractiveObject, AIS_InteractiveObject)

public:
    ModelPrs_ShapeInteractiveObject (const ModelData_BRepRepresentation& theRepresentation,
                                     const ModelData_Shape&              theShape);

    const ModelData_BRepRepresentation& Representation() const noexcept { return myRepresentation; }
    const ModelData_Shape&              Shape() const noexcept { return myShape; }

protected:
    void Compute (const Handle(PrsMgr_PresentationManager)& theManager,
                  const Handle(Prs3d_Presentation)&         thePrs,
                  const Standard_Integer                    theMode) override;

    void ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                           const Standard_Integer             theMode) override;

private:
    ModelData_BRepRepresentation myRepresentation;
    ModelData_Shape              myShape;
};

}
}

#endif
