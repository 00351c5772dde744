# B-rep presentations: appearance conversion, B-rep objects, connected
# instances, selection owners and the shared presentation helpers.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_MixedSelectBrepOwner.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCInteractiveObjectOwner.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlProxyCStructure.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_InteractiveObjectFactoryHelper.cxx
)
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_AppearanceHelper.cxx
  ${CMAKE_CURRENT_LIST_DIR}/DrawerAspectsSaver.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_BRepRepresentationHelper.cxx
)
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_BRepSelectionHelper.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCHelper.cxx
)
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_BRepRepresentationInteractiveObject.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCBRepRepresentationInteractiveObject.cxx
)
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ConnectedInteractive.cxx
)
