# Measurements of B-rep shapes.
list(APPEND MOVRI_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/src/ModelAlgo_MeasurementHelper.cxx
)
