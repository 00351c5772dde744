# View ports and rendering: windows, renderers, the OpenGL driver and its
# framebuffer view, view-port front and back ends, the off-screen view port,
# the backend factory implementation, the embedded resources, input values,
# gesture handlers and the camera gesture detector, camera animations, the
# rubber band and the clipping backend.

list(APPEND MOVRI_VIEW_SOURCES
  ${MOVRI_EMBEDDED_RESOURCES_SOURCE}
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_InteractiveEventObserver.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_InteractiveEventNotifyer.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_GestureHandler.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_GestureDetectorListener.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_GestureHandlerManager.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_GestureDetector.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ViewPortInput.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_FrameClock.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewPortAnimation.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewPortFitAllAnimation.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewPortRotateAnimation.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewPortAnimationData.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewPortFitAllAnimationData.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewPortFitBoxAnimationData.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewPortFitAreaAnimationData.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewPortRotationAnimationData.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewPortChangeCameraAnimationData.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewPortAnimator.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_HostCallbackScope.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCRubberBandInteractiveObject.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewPortInteraction.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCClippingShape.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCClippingManagerBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ClippingManagerBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ResourceManager.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_DisplayConnection.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCWindow.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlGraphicDriver.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlView.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_RendererBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_Renderer.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OpenGlRenderer.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCRendererBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlRendererBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ViewPortImplBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewPortImplBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlViewPortImplBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ViewPortImpl.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OffscreenViewPort.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCVisualisationBackendFactory.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlVisualisationBackendFactory.cxx
)
