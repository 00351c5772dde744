# Batching renderer: the base graphic driver and the proxy structures.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlProxyCStructure.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCBaseOpenGlGraphicDriver.cxx
)
