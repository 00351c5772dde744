/*
 * Builds the boxes and translations that the kernel tests share, so that a test states just the
 * numbers it depends on. BoxGeometry goes through MakeBox and hands the body and its
 * representation to the geometry factory with default meshing parameters.
 */
#ifndef _KernelTestHelpers_HeaderFile
#define _KernelTestHelpers_HeaderFile

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryFactory.hxx>

#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <gp_Pnt.hxx>

namespace movri {
namespace kerneltest {

//! A solid box body from (x, y, z) with sizes (dx, dy, dz) in its own representation.
struct BoxContent
{
    ModelData_Body               Body;
    ModelData_BRepRepresentation Representation;
};

inline BoxContent MakeBox (double x, double y, double z, double dx, double dy, double dz)
{
    BoxContent aContent;
    // The point is a corner, not the centre: (1, 2, 3) with sizes (10, 10, 10) reaches to (11, 12,
    // 13).
    aContent.Body = ModelData_Body::Create (BRepPrimAPI_MakeBox (gp_Pnt (x, y, z), dx, dy, dz).Shape());
    // Made from the body just created, so both members describe the same box.
    aContent.Representation = ModelData_BRepRepresentation (aContent.Body);
    return aContent;
}

inline ModelPrs_Geometry BoxGeometry (double x, double y, double z, double dx, double dy, double dz)
{
    BoxContent aContent = MakeBox (x, y, z, dx, dy, dz);
    return internal::ModelPrs_GeometryFactory::Instance()->Create (aContent.Body, aContent.Representation,
                                                                   ModelAlgo_BRepMesherParameters());
}

inline ModelData_Transformation Translation (double x, double y, double z)
{
    return ModelData_Transformation (ModelData_Vector (x, y, z));
}

}
}

#endif
