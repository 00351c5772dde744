#ifndef _ModelAlgo_TransformationApplier_HeaderFile
#define _ModelAlgo_TransformationApplier_HeaderFile

#include <movri/core/ModelData_Shape.hxx>
#include <movri/core/ModelData_Transformation.hxx>

namespace movri {

//! Moves shapes by a transformation.
class MOVRICORE_EXPORT ModelAlgo_TransformationApplier
{
public:
    //! The shape moved by theTrsf: a rigid transformation only changes the
    //! shape's location (geometry and triangulation stay shared); one with a
    //! scale builds transformed geometry. A null shape gives a null shape.
    //! OCCT failures propagate (Standard_Failure).
    static ModelData_Shape Transform (const ModelData_Shape& theShape, const ModelData_Transformation& theTrsf);
};

}

#endif
