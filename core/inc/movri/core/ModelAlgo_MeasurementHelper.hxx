#ifndef _ModelAlgo_MeasurementHelper_HeaderFile
#define _ModelAlgo_MeasurementHelper_HeaderFile

#include <movri/core/Base_Macro.hxx>
#include <movri/core/ModelData_Circle.hxx>
#include <movri/core/ModelData_Point.hxx>

#include <utility>

namespace movri {

class ModelData_Face;
class ModelData_Shape;
class ModelData_Vertex;

//! Measurements of B-rep shapes in internal units (millimetres, radians).
//! Each computation returns whether it succeeded and leaves its outputs
//! untouched on failure; none throws.
class MOVRICORE_EXPORT ModelAlgo_MeasurementHelper
{
public:
    //! Minimal distance between two shapes and the pair of closest points
    //! (first on theFirst, second on theSecond).
    static bool Distance (const ModelData_Shape& theFirst,
                          const ModelData_Shape& theSecond,
                          double& theDistance,
                          std::pair<ModelData_Point, ModelData_Point>& thePoints);

    //! The two radii of a circular edge or of a face of revolution (cylinder,
    //! cone, sphere, torus), minor first: equal for all but the torus (tube and
    //! centre-line radius) and the cone (its two end circles). Each radius comes
    //! with its circle and a point on that circle where a dimension may attach.
    static bool Radius (const ModelData_Shape& theShape,
                        std::pair<double, double>& theRadii,
                        std::pair<ModelData_Circle, ModelData_Circle>& theCircles,
                        std::pair<ModelData_Point, ModelData_Point>& thePoints);

    //! As Radius, with the diameters.
    static bool Diameter (const ModelData_Shape& theShape,
                          std::pair<double, double>& theDiameters,
                          std::pair<ModelData_Circle, ModelData_Circle>& theCircles,
                          std::pair<ModelData_Point, ModelData_Point>& thePoints);

    //! Angle between two planar faces (between their oriented normals), 0 to pi.
    static bool Angle (const ModelData_Face& theFirst, const ModelData_Face& theSecond, double& theAngle);

    //! Angle at theMiddle between the directions to theFirst and to theThird, 0 to pi;
    //! fails when a direction is undefined (coinciding points).
    static bool Angle (const ModelData_Vertex& theFirst,
                       const ModelData_Vertex& theMiddle,
                       const ModelData_Vertex& theThird,
                       double& theAngle);

    //! True for an edge whose curve is a circle (or an arc of one).
    static bool IsCircle (const ModelData_Shape& theShape);
    //! True for a face whose surface is a plane.
    static bool IsPlanar (const ModelData_Shape& theShape);
    //! True for a face of revolution: cylinder, cone, sphere, torus or revolved surface.
    static bool IsRadialSurface (const ModelData_Shape& theShape);
};

}

#endif
