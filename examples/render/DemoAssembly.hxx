#ifndef _DemoAssembly_HeaderFile
#define _DemoAssembly_HeaderFile

#include <movri/core/ModelData_Model.hxx>

//! A small assembly made in code: a base plate, a column, three shared bolts
//! in coloured instances, a translucent cover and a nested sub-assembly.
movri::ModelData_Model MakeDemoAssembly();

#endif
