# Text, labels and drawings: drawing boxes, text, PMI and pixmap conversions.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/VisAlgo_DrawingBoundingBox.cxx
  ${CMAKE_CURRENT_LIST_DIR}/VisAlgo_PMITextConverter.cxx
  ${CMAKE_CURRENT_LIST_DIR}/VisAlgo_PixMap.cxx
  ${CMAKE_CURRENT_LIST_DIR}/VisAlgo_TextUtils.cxx
)
