#ifndef _DemoDrawing_HeaderFile
#define _DemoDrawing_HeaderFile

#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/core/ModelData_DrawingSheet.hxx>

//! A drawing sheet made in code: one view of a plate with a bore, its hatched
//! section, a linear, a radial and an angular dimension and a title text.
movri::ModelData_DrawingSheet MakeDemoDrawing();

//! The scene nodes of the demo drawing: one per view, its elements in their
//! appearances.
movri::ModelPrs_SceneNode BuildDemoDrawingRoot();

#endif
