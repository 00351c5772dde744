#ifndef _ModelPrs_MeasurementFactory_HeaderFile
#define _ModelPrs_MeasurementFactory_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_Measurement.hxx>

#include <movri/core/Base_PublicObject.hxx>

namespace movri {

class ModelData_Face;
class ModelData_Shape;
class ModelData_Vertex;

//! Makes measurements from B-rep shapes. Each call returns a null measurement
//! when the value cannot be computed (never throws for that).
//!
//! A radius or diameter computation finds two results for one shape (minor and
//! major); the factory keeps the member not asked for, so asking for it next
//! returns the kept object without computing again. No lock: use one factory
//! from one thread at a time.
class MOVRIVIEW_EXPORT ModelPrs_MeasurementFactory : public Base_PublicObject
{
public:
    ModelPrs_MeasurementFactory();

    //! Distance between two shapes; null when they touch.
    ModelPrs_Measurement CreateDistance (const ModelData_Shape& theFirst, const ModelData_Shape& theSecond);

    ModelPrs_Measurement CreateMajorRadius (const ModelData_Shape& theShape);
    ModelPrs_Measurement CreateMinorRadius (const ModelData_Shape& theShape);
    ModelPrs_Measurement CreateMajorDiameter (const ModelData_Shape& theShape);
    ModelPrs_Measurement CreateMinorDiameter (const ModelData_Shape& theShape);

    //! Angle between two planar faces.
    ModelPrs_Measurement CreateAngle (const ModelData_Face& theFirst, const ModelData_Face& theSecond);
    //! Angle at theMiddle between the directions to theFirst and theThird.
    ModelPrs_Measurement CreateAngle (const ModelData_Vertex& theFirst,
                                      const ModelData_Vertex& theMiddle,
                                      const ModelData_Vertex& theThird);
};

}

#endif
