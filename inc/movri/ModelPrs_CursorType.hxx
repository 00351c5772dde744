#ifndef _ModelPrs_CursorType_HeaderFile
#define _ModelPrs_CursorType_HeaderFile

namespace movri {

//! Cursor kinds a view port asks its host to show (ModelPrs_ViewPortNotifyer::SetCursor).
enum ModelPrs_CursorType : int
{
    ModelPrs_CT_Default    = 0, //!< the host's default cursor
    ModelPrs_CT_Zoom       = 1, //!< resource "cursors/cursor_zoom.cur"
    ModelPrs_CT_RubberBand = 2, //!< rubber-band mode; no resource
    ModelPrs_CT_ClosedHand = 3, //!< panning; resource "cursors/cursor_closed_hand.cur"
    ModelPrs_CT_Rotation   = 5  //!< resource "cursors/cursor_rotate.cur"
};

}

#endif
