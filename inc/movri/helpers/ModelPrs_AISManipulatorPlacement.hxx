#ifndef _ModelPrs_AISManipulatorPlacement_HeaderFile
#define _ModelPrs_AISManipulatorPlacement_HeaderFile

#include <Graphic3d_TransformPers.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

namespace movri {
namespace internal {

//! Placement rules shared by the stand-alone gizmo and its ruler: both build
//! their geometry around the origin and place it at a position, with or
//! without zoom persistence.
class ModelPrs_AISManipulatorPlacement
{
public:
    //! Whether every coordinate of the transformation or position is finite.
    static bool IsFinite (const gp_Trsf& theTrsf);
    static bool IsFinite (const gp_Ax2& thePosition);

    //! Locations within 1e-7, main and X directions within 1e-12 rad.
    static bool IsSame (const gp_Ax2& thePosition1, const gp_Ax2& thePosition2);

    //! The position's location, main and X directions, each transformed.
    static gp_Ax2 Transformed (const gp_Ax2& thePosition, const gp_Trsf& theTrsf);

    //! The local transformation from XOY to the position; with zoom
    //! persistence only its rotation (the persistence anchors the location).
    static gp_Trsf LocalTransformation (const gp_Ax2& thePosition, bool theIsZoomPersistent);

    //! A zoom persistence anchored exactly at theLocation when theCurrent is
    //! not one already; null when theCurrent can stay.
    static Handle(Graphic3d_TransformPers) ZoomPersistence (const Handle(Graphic3d_TransformPers)& theCurrent,
                                                            const gp_Pnt&                          theLocation);

    //! The axis at the placement's location along its X (0), Y (1) or main
    //! (2) direction; Standard_ProgramError "ModelPrs_AISManipulator - Invalid
    //! axis index" for another index.
    static gp_Ax1 AxisOfIndex (const gp_Ax2& thePosition, int theIndex);

    //! The angle of a drag step nearest to the previous one: AngleWithRef
    //! gives -pi to pi, and the turns added keep the angle continuous across
    //! both the start direction and the opposite one, so a drag can sweep past
    //! a full turn without the value jumping to its mirror image.
    static double UnwrapAngle (double theAngle, double thePrevious);

    //! Base_Exception naming theWhere when the index is outside 0 to 2.
    static void CheckAxisIndex (int theIndex, const char* theWhere);
};

}
}

#endif
