# Batching renderer: the base graphic driver, matrix slots and buffers, merged
# arrays, the renderer structure and its groups, tokens, proxy structures and groups.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlProxyCStructure.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlProxyStructureShadow.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlProxyGroup.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCBaseOpenGlGraphicDriver.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlMatrixBuffer.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlMatricesManager.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlRendererMatrixToken.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlRendererArrayToken.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlMatrixIdVertexAttribs.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlVertexArray.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlPrimitiveArray.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlRendererGroupKey.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlRendererGroup.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlRendererCStructure.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlStructure.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlRendererStructToken.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlRendererGroupToken.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlBatchedProgram.cxx
)
