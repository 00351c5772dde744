/*
 * Lets code that holds a geometry of unknown kind receive its content already typed:
 * ModelPrs_Geometry::Accept picks the overload, so the caller needs no switch on the type and no
 * cast.
 */
#ifndef _ModelPrs_GeometryVisitor_HeaderFile
#define _ModelPrs_GeometryVisitor_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

namespace movri {

// Forward declarations are enough for reference parameters; a visitor that reads a value must
// include that value's header.
class ModelData_Body;
class ModelData_BRepRepresentation;
class ModelData_DrawingElement;
class ModelData_PMIGraphicalElement;
class ModelData_PolyRepresentation;
class ModelData_PolyVertexSet;
class ModelPrs_Measurement;

//! Visitor of a ModelPrs_Geometry: one operation per kind.
class MOVRIVIEW_EXPORT ModelPrs_GeometryVisitor
{
public:
    virtual ~ModelPrs_GeometryVisitor();

    // Pure, so an overload added here leaves concrete visitors abstract until they implement it.
    virtual void Visit (const ModelData_DrawingElement& theElement) = 0;
    virtual void Visit (const ModelData_PMIGraphicalElement& theElement) = 0;
    virtual void Visit (const ModelPrs_Measurement& theMeasurement) = 0;
    virtual void Visit (const ModelData_PolyRepresentation& theRepresentation) = 0;
    virtual void Visit (const ModelData_PolyVertexSet& theVertexSet) = 0;
    virtual void Visit (const ModelData_BRepRepresentation& theRepresentation) = 0;
    //! A body with the B-rep representation it belongs to.
    virtual void Visit (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRepresentation) = 0;
};

}

#endif
