# Text, labels and drawings: font registration.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_FontRegistration.cxx
)
