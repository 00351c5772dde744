# Text, labels and drawings: font registration, label data and label sets,
# the B-rep font cache, the meshed label text, the label object and PMI label sets.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BRepFontCache.cxx
  ${CMAKE_CURRENT_LIST_DIR}/LabelTextBoxCache.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_FontRegistration.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_LabelData.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_LabelSet.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCLabelInteractiveObject.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCTextInteractiveObjectBuilder.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_PMIHelper.cxx
)
