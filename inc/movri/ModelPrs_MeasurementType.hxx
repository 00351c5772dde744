#ifndef _ModelPrs_MeasurementType_HeaderFile
#define _ModelPrs_MeasurementType_HeaderFile

namespace movri {

//! Kind of a measurement.
enum ModelPrs_MeasurementType : int
{
    ModelPrs_MT_Distance               = 0,
    ModelPrs_MT_Radius                 = 1,
    ModelPrs_MT_Diameter               = 2,
    ModelPrs_MT_AngleBetweenPlanes     = 3,
    ModelPrs_MT_AngleBetweenVertexes   = 4, //!< angle at the middle of three vertexes
    ModelPrs_MT_Undefined              = 100
};

}

#endif
