# Text, labels and drawings: text to B-rep shapes.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TextAlgo_BRepTextBuilder.cxx
  ${CMAKE_CURRENT_LIST_DIR}/TextAlgo_Text.cxx
  ${CMAKE_CURRENT_LIST_DIR}/TextAlgo_TextShapeFactory.cxx
  ${CMAKE_CURRENT_LIST_DIR}/TextAlgo_TextShapeFactoryCache.cxx
)
