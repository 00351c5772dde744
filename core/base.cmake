# Base: handles, allocation, exceptions and the general services.
list(APPEND MOVRI_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/src/Base_HandledObject.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/Base_Exception.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/Base_UTF16String.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/Base_LoggerSink.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/Base_Logger.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/Base_ProgressStatus.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/Base_ProgressScope.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/Base_Settings.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/Base_Environment.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/Base_Helper.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/Base_FileSystemHelper.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/Base_Uuid.cxx
)
