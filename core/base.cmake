# Base: handles, allocation, exceptions and the general services.
list(APPEND MOVRI_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/src/Base_HandledObject.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/Base_Exception.cxx
)
