# Polygonal presentations: appearance update of built objects, the
# interactive object factory, View3dObject and the displayer applier.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_AppearanceUpdate.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_InteractiveObjectFactory.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ShapeInteractiveObject.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_View3dObject.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_MeshingGuard.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_DisplayerApplier.cxx
)
