# Algorithms over shapes and representations: meshing, boxes, transformations.
list(APPEND MOVRI_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/src/AlgoGeom_CurveSplitHelper.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/Algo_Shape.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/FixShape.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/MakeCurve.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/ModelAlgo_BRepMesherParameters.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/ModelAlgo_BRepMesherProgress.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/ModelAlgo_BRepMesherImpl.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/ModelAlgo_BRepMesher.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/ModelAlgo_BoundingBox.cxx
  ${CMAKE_CURRENT_LIST_DIR}/src/ModelAlgo_TransformationApplier.cxx
)
