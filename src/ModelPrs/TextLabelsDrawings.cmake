# Text, labels and drawings: font registration, label data and label sets,
# the B-rep font cache, the meshed label text, the label object and PMI label
# sets; the 2D drawing geometry, the label-set builders of drawing texts and
# dimensions, the drawing object with its textured hatches.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BRepFontCache.cxx
  ${CMAKE_CURRENT_LIST_DIR}/DrawingAngularDimensionLabelSetBuilder.cxx
  ${CMAKE_CURRENT_LIST_DIR}/DrawingArcLengthDimensionLabelSetBuilder.cxx
  ${CMAKE_CURRENT_LIST_DIR}/DrawingDiametricDimensionLabelSetBuilder.cxx
  ${CMAKE_CURRENT_LIST_DIR}/DrawingDimensionLabelSetBuilder.cxx
  ${CMAKE_CURRENT_LIST_DIR}/DrawingGeometry2d.cxx
  ${CMAKE_CURRENT_LIST_DIR}/DrawingLabelSetBuilder.cxx
  ${CMAKE_CURRENT_LIST_DIR}/DrawingLabelSetBuilderProvider.cxx
  ${CMAKE_CURRENT_LIST_DIR}/DrawingLabelTools.cxx
  ${CMAKE_CURRENT_LIST_DIR}/DrawingLinearDimensionLabelSetBuilder.cxx
  ${CMAKE_CURRENT_LIST_DIR}/DrawingRadialDimensionLabelSetBuilder.cxx
  ${CMAKE_CURRENT_LIST_DIR}/DrawingTextLabelSetBuilder.cxx
  ${CMAKE_CURRENT_LIST_DIR}/LabelTextBoxCache.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_FontRegistration.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCDrawingInteractiveObject.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_LabelData.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_LabelSet.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCLabelInteractiveObject.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCTextInteractiveObjectBuilder.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_PMIHelper.cxx
)
