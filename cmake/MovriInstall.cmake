install(TARGETS MovriCore MovriView movri_occt EXPORT MovriViewTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/core/inc/ ${PROJECT_SOURCE_DIR}/inc/
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT MovriViewTargets NAMESPACE MovriView::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/MovriView)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/MovriViewConfig.cmake.in
  ${PROJECT_BINARY_DIR}/MovriViewConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/MovriView)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/MovriViewConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/MovriViewConfig.cmake ${PROJECT_BINARY_DIR}/MovriViewConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/MovriView)
