# Interactive view ports: input values, gesture handlers and the camera
# gesture detector, the view port's gesture callbacks, camera animations,
# gesture event effects, the rubber band and the OCCT clipping backend.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_InteractiveEventObserver.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_InteractiveEventNotifyer.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_GestureHandler.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_GestureDetectorListener.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_GestureHandlerManager.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_GestureDetector.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ViewCubeHandler.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ManipulatorHandler.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ViewPortInput.cxx
)
list(APPEND MOVRI_VIEW_SOURCES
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
)
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_HostCallbackScope.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCRubberBandInteractiveObject.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewPortInteraction.cxx
)
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCClippingShape.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCClippingManagerBackend.cxx
)
