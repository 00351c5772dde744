# View ports and rendering: windows, renderers, the OpenGL driver and its
# framebuffer view, view-port front and back ends, the off-screen view port,
# the backend factory implementation, the embedded resources and the fonts.

# The embedded resources: a host tool draws the cursors and hatch images and
# turns them, together with the three font files, into one C++ source.
find_package(ZLIB REQUIRED)
set(MOVRI_FONT_REGULAR "/usr/share/fonts/truetype/ttf-bitstream-vera/Vera.ttf" CACHE FILEPATH "Regular standard font")
set(MOVRI_FONT_BOLD "/usr/share/fonts/truetype/ttf-bitstream-vera/VeraBd.ttf" CACHE FILEPATH "Bold standard font")
set(MOVRI_FONT_PMI "/usr/share/fonts/truetype/inconsolata/Inconsolata.otf" CACHE FILEPATH "Monospace PMI font")
foreach(_font ${MOVRI_FONT_REGULAR} ${MOVRI_FONT_BOLD} ${MOVRI_FONT_PMI})
  if(NOT EXISTS ${_font})
    message(FATAL_ERROR "Font file ${_font} not found: install ttf-bitstream-vera and fonts-inconsolata (scripts/setup.sh)")
  endif()
endforeach()
add_executable(movri_resgen ${PROJECT_SOURCE_DIR}/resources/generator/movri_resgen.cxx)
target_link_libraries(movri_resgen PRIVATE ZLIB::ZLIB)
set(_movri_res_cxx ${CMAKE_CURRENT_BINARY_DIR}/ModelPrs_EmbeddedResourceData.cxx)
add_custom_command(OUTPUT ${_movri_res_cxx}
  COMMAND movri_resgen ${_movri_res_cxx} ${MOVRI_FONT_REGULAR} ${MOVRI_FONT_BOLD} ${MOVRI_FONT_PMI}
  DEPENDS movri_resgen ${MOVRI_FONT_REGULAR} ${MOVRI_FONT_BOLD} ${MOVRI_FONT_PMI}
  COMMENT "Generating the embedded resources"
  VERBATIM)
set_source_files_properties(${_movri_res_cxx} PROPERTIES GENERATED TRUE COMPILE_OPTIONS "-O0")

list(APPEND MOVRI_VIEW_SOURCES
  ${_movri_res_cxx}
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ResourceManager.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_FontRegistration.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_DisplayConnection.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCWindow.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCBaseOpenGlGraphicDriver.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlGraphicDriver.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ViewCubeStyle.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewCube.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCView.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlView.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_RendererBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_Renderer.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OpenGlRenderer.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCRendererBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlRendererBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ViewPortImplBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCViewPortImplBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlViewPortImplBackend.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ViewPortImpl.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OffscreenViewPort.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCVisualisationBackendFactory.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCOpenGlVisualisationBackendFactory.cxx
)
