# Text, labels and drawings: the glyph B-rep maker and font properties.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Font_BRepGlyphMaker.cxx
  ${CMAKE_CURRENT_LIST_DIR}/Font_FontProperties.cxx
)
