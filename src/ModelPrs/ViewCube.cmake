# View cube: its style, the OCC view cube, the view that draws it and its
# gesture handler (over the pointer-only handler base).
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_MouseGestureHandler.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ViewCubeHandler.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ViewCubeStyle.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ViewCube.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewCubeHelper.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewCubeElement.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewCubeSide.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewCubeTrihedron.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OpenGlText.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_PlaneText3d.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewCube.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCView.cxx
)
