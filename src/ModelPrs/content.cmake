# Scene content: node factory, selections and the selection manager front,
# exploder, background style, clipping manager and planes, cursor.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_SceneNodeFactoryParameters.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_SceneNodeFactory.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_SceneNodeFactoryImpl.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_Selection.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_SelectionImpl.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_SelectionVisitor.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_SelectionChangesObserver.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_SelectionManager.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_SelectionManagerImpl.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_SelectionManagerBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_Exploder.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ExploderImpl.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_BackgroundStyle.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ClippingPlane.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ClippingPlaneImpl.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ClippingManager.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ClippingManagerImpl.cxx
)
