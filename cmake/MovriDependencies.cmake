# Third-party dependencies as Debian 12 packages them.
find_package(OpenCASCADE REQUIRED COMPONENTS FoundationClasses ModelingData ModelingAlgorithms Visualization)
if(NOT OpenCASCADE_VERSION VERSION_GREATER_EQUAL 7.6)
  message(FATAL_ERROR "OCCT 7.6 or newer is required, found ${OpenCASCADE_VERSION}")
endif()
find_package(TBB REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(Threads REQUIRED)
find_package(X11 REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL GLX)
find_package(Freetype REQUIRED)

# The OCCT imported targets carry no include path; the packaged config only
# defines HAVE_XLIB for RelWithDebInfo.
add_library(movri_occt INTERFACE)
target_include_directories(movri_occt SYSTEM INTERFACE ${OpenCASCADE_INCLUDE_DIR})
target_compile_definitions(movri_occt INTERFACE HAVE_XLIB HAVE_FREETYPE)
target_link_libraries(movri_occt INTERFACE
  TKernel TKMath TKG2d TKG3d TKGeomBase TKGeomAlgo TKBRep TKTopAlgo TKPrim
  TKBO TKShHealing TKBool TKFillet TKOffset TKHLR TKMesh TKService TKV3d TKOpenGl)
