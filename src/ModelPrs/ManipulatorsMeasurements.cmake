# Manipulators and measurements: the manipulator's front end, observer,
# backend interface and gesture handler, and the measurement values.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_Manipulator.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ManipulatorImpl.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ManipulatorBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ManipulatorObserver.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ManipulatorHandler.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCManipulatorRules.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCManipulatorTurn.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCManipulatorInteractiveObjectElement.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCManipulatorInteractiveObjectRotator.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCManipulatorInteractiveObjectTranslator.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCManipulatorInteractiveObjectOwner.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCManipulatorInteractiveObject.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCRulerInteractiveObject.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCProtractorInteractiveObject.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCManipulatorBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_Measurement.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_MeasurementImpl.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_DistanceMeasurementImpl.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_RadiusMeasurementImpl.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_AngleBetweenPlanesMeasurementImpl.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_AngleBetweenVertexesMeasurementImpl.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_MeasurementFactory.cxx
)

# The stand-alone gizmo family for hosts that drive their own OCCT context.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_AISManipulatorPlacement.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_AISManipulatorObjectSequence.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_AISManipulatorOwner.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_AISManipulator.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_AISManipulator_Axis.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_AISManipulatorRuler.cxx
)
