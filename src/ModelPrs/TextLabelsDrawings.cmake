# Text, labels and drawings: font registration, label data and label sets.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_FontRegistration.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_LabelData.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_LabelSet.cxx
)
