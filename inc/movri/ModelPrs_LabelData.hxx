#ifndef _ModelPrs_LabelData_HeaderFile
#define _ModelPrs_LabelData_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_Plane.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_TextProperties.hxx>
#include <movri/core/ModelData_Transformation.hxx>

namespace movri {
namespace internal {

//! One text label placed in model space: what a label object shows of a text.
//! Held by std::shared_ptr and made with std::make_shared; label sets and
//! label objects share it. Not synchronised: fill it on one thread, then only
//! read it.
//!
//! The label's 3D frame has its origin at `position`, its main direction the
//! normal of `plane` (the text's front side) and its X direction `textDirection`
//! made perpendicular to the normal; text is laid out in that frame. Its 2D
//! frame, for drawings on the plane z = 0, has its origin at the (x, y) of
//! `position` and its X axis along the (x, y) of `textDirection`. Producers set
//! `textDirection` in the plane: the default is the default plane's normal and
//! gives no frame.
class ModelPrs_LabelData
{
public:
    MOVRIVIEW_EXPORT ModelPrs_LabelData();

    //! The text; an empty text draws nothing.
    Base_UTF16String         text;
    //! The anchor: the point of the text box that the justification names lies here.
    ModelData_Point          position;
    //! Direction of the text's baseline in model space.
    ModelData_Direction      textDirection;
    //! Font size (model units: the height the text is laid out for) and
    //! justification (0 to 8, any other value acts as 0).
    ModelData_TextProperties textProperties;
    //! Font name or alias known to OCCT's font manager; empty selects the PMI font.
    Base_UTF16String         fontName;
    //! Text colour of the stand-alone gizmo's value labels (opaque white); label
    //! objects colour their texts from their appearance instead.
    ModelData_Color          color;
    //! Placement of the stand-alone gizmo's value texts (identity); label objects ignore it.
    ModelData_Transformation transformation;
    //! Whether the stand-alone gizmo draws the text as 3D text.
    bool                     isText3d;
    //! The plane the text lies in (XOY by default).
    ModelData_Plane          plane;
};

}
}

#endif
