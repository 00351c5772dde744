# Conversion of the X3D scene graph into OCCT interactive objects.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/X3DAIS_AISGeometryFactory.cxx
  ${CMAKE_CURRENT_LIST_DIR}/X3DAIS_FeatureEdgeMap.cxx
  ${CMAKE_CURRENT_LIST_DIR}/X3DAIS_Geometry.cxx
  ${CMAKE_CURRENT_LIST_DIR}/X3DAIS_GeometryFactory.cxx
  ${CMAKE_CURRENT_LIST_DIR}/X3DAIS_Helper.cxx
  ${CMAKE_CURRENT_LIST_DIR}/X3DAIS_IndexedFaceSet.cxx
  ${CMAKE_CURRENT_LIST_DIR}/X3DAIS_InteractiveObjectFactory.cxx
  ${CMAKE_CURRENT_LIST_DIR}/X3DAIS_LineSet.cxx
  ${CMAKE_CURRENT_LIST_DIR}/X3DAIS_NodeVisitor.cxx
  ${CMAKE_CURRENT_LIST_DIR}/X3DAIS_PixMap.cxx
  ${CMAKE_CURRENT_LIST_DIR}/X3DAIS_PointSet.cxx
  ${CMAKE_CURRENT_LIST_DIR}/X3DAIS_TextureConverter.cxx
)
