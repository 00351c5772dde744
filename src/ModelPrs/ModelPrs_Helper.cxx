#include <movri/ModelPrs_Helper.hxx>

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryVoidVisitor.hxx>

#include <movri/core/ModelAlgo_BoundingBox.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_PolyVertexSet.hxx>
#include <movri/core/ModelData_Transformation.hxx>

namespace movri {
namespace internal {

namespace {

//! Box of one geometry under a transformation; PMI elements and measurements
//! add nothing. Drawing elements get their box with the drawing boxes.
class GeometryBoundingBoxVisitor : public ModelPrs_GeometryVoidVisitor
{
public:
    explicit GeometryBoundingBoxVisitor (const ModelData_Transformation& theTransformation)
        : transformation (theTransformation) {}

    void Visit (const ModelData_PolyRepresentation& theRepresentation) override
    {
        ModelAlgo_BoundingBox::Compute (theRepresentation, transformation, box);
    }
    void Visit (const ModelData_PolyVertexSet& theVertexSet) override
    {
        ModelAlgo_BoundingBox::Compute (theVertexSet, transformation, box);
    }
    void Visit (const ModelData_BRepRepresentation& theRepresentation) override
    {
        ModelAlgo_BoundingBox::Compute (theRepresentation, transformation, box);
    }
    void Visit (const ModelData_Body& theBody, const ModelData_BRepRepresentation&) override
    {
        ModelAlgo_BoundingBox::Compute (theBody, transformation, box);
    }

    using ModelPrs_GeometryVoidVisitor::Visit;

    ModelData_Box                   box;
    const ModelData_Transformation& transformation;
};

}

ModelData_Box ModelPrs_Helper::BndBox (const ModelPrs_Geometry& theGeometry,
                                       const ModelData_Transformation& theTransformation)
{
    GeometryBoundingBoxVisitor aVisitor (theTransformation);
    theGeometry.Accept (aVisitor);
    return aVisitor.box;
}

}
}
