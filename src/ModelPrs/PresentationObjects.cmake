# Presentation objects: appearance conversion, B-rep representation objects,
# connected instances, selection owners, the shared OCC helpers, the
# appearance update of built objects, the interactive object factory,
# View3dObject and the displayer applier.
list(APPEND MOVRI_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_MixedSelectBrepOwner.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCInteractiveObjectOwner.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_InteractiveObjectFactoryHelper.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_AppearanceHelper.cxx
  ${CMAKE_CURRENT_LIST_DIR}/DrawerAspectsSaver.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_BRepRepresentationHelper.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_BRepSelectionHelper.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCHelper.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_BRepRepresentationContent.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_PresentationRecord.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_BRepRepresentationInteractiveObject.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_OCCBRepRepresentationInteractiveObject.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ConnectedInteractive.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_InteractiveObjectFactory.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_ShapeInteractiveObject.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_View3dObject.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_MeshingGuard.cxx
  ${CMAKE_CURRENT_LIST_DIR}/ModelPrs_DisplayerApplier.cxx
)
