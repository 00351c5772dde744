#ifndef _DemoAssembly_HeaderFile
#define _DemoAssembly_HeaderFile

#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/core/ModelData_Model.hxx>

//! A small assembly made in code: a base plate, a column, three shared bolts
//! in coloured instances, a translucent cover and a nested sub-assembly.
movri::ModelData_Model MakeDemoAssembly();

//! PMI on the demo assembly's base plate: a framed note lying on the plate's
//! top face, with a leader and an arrowhead pointing at the first bolt.
movri::ModelPrs_SceneNode MakeDemoNote();

#endif
