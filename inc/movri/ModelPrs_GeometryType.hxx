#ifndef _ModelPrs_GeometryType_HeaderFile
#define _ModelPrs_GeometryType_HeaderFile

namespace movri {

//! Kind of a ModelPrs_Geometry; ModelPrs_GT_Undefined is the type of a null geometry.
enum ModelPrs_GeometryType : int
{
    ModelPrs_GT_Body                = 0, //!< a body of a B-rep representation
    ModelPrs_GT_BRepRepresentation  = 1,
    ModelPrs_GT_PolyVertexSet       = 2,
    ModelPrs_GT_PolyRepresentation  = 3,
    ModelPrs_GT_Measurement         = 4,
    ModelPrs_GT_PMIGraphicalElement = 5,
    ModelPrs_GT_DrawingElement      = 6,
    ModelPrs_GT_Undefined           = 100
};

}

#endif
