# Scene display backend: event dispatcher and worker thread, node data and
# their manager, builders, update walk, displayers, selection backend.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_AsyncEventDispatcher.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCSceneNodeData.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCSceneNodeDataManager.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCInteractiveObjectBuilder.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCDimensionBuilder.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCSceneDisplayerDataVisitor.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCSceneDisplayerData.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCSceneGeometryDisplayerData.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCSceneFlushDisplayerData.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCSceneNodeVisitor.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCCircularEdgeFilter.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCPlanarFaceFilter.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCRevolFaceFilter.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCSceneBaseDisplayer.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCSceneSimpleDisplayer.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCSceneConcurrentDisplayer.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCScenePresentationBuilder.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCSceneBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCSelectionManagerBackend.cxx
)
