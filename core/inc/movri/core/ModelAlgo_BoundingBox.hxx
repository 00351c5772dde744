#ifndef _ModelAlgo_BoundingBox_HeaderFile
#define _ModelAlgo_BoundingBox_HeaderFile

#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_PolyVertexSet.hxx>
#include <movri/core/ModelData_Representation.hxx>
#include <movri/core/ModelData_Shape.hxx>
#include <movri/core/ModelData_Transformation.hxx>

namespace movri {

//! Bounding boxes of content placed by a transformation. Each Compute adds the
//! box of its argument under theTrsf to theBox (so starting from an empty box
//! gives the box of the argument); null or empty content adds nothing.
//! B-rep boxes use the triangulation where there is one (else the geometry) and
//! include the shape tolerances; faces and edges whose geometry OCCT cannot
//! evaluate (a range that runs backwards, say) are left out, told in a log
//! line (level 3). Poly boxes use the vertices under each set's own placement.
class MOVRICORE_EXPORT ModelAlgo_BoundingBox
{
public:
    static void Compute (const ModelData_Shape& theShape, const ModelData_Transformation& theTrsf, ModelData_Box& theBox);
    static void Compute (const ModelData_Shape& theShape, ModelData_Box& theBox);
    //! B-rep: all bodies; polygonal: all sets.
    static void Compute (const ModelData_Representation& theRep, const ModelData_Transformation& theTrsf, ModelData_Box& theBox);
    static void Compute (const ModelData_Representation& theRep, ModelData_Box& theBox);
    static void Compute (const ModelData_PolyVertexSet& theSet, const ModelData_Transformation& theTrsf, ModelData_Box& theBox);
};

}

#endif
