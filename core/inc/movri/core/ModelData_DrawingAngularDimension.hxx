#ifndef _ModelData_DrawingAngularDimension_HeaderFile
#define _ModelData_DrawingAngularDimension_HeaderFile

#include <movri/core/ModelData_DrawingDimension.hxx>
#include <movri/core/ModelData_Point2d.hxx>

namespace movri {

//! An angle dimension at a vertex between two directions; the value is in radians.
//! Null by default; copies share the element.
class MOVRICORE_EXPORT ModelData_DrawingAngularDimension : public ModelData_DrawingDimension
{
public:
    ModelData_DrawingAngularDimension() noexcept = default;
    //! A new dimension through the given points, without text, value 0, arrowheads inside.
    ModelData_DrawingAngularDimension (const ModelData_Point2d& theAnglePoint, const ModelData_Point2d& theDimensionArcPoint, const ModelData_Point2d& theFirstReferencePoint, const ModelData_Point2d& theSecondReferencePoint);

    static ModelData_TypeId GetTypeId();
    //! The element as this kind; null when it is null or of another kind.
    static ModelData_DrawingAngularDimension Cast (const ModelData_DrawingElement& theElement);

    //! The vertex.
    ModelData_Point2d AnglePoint() const;
    void SetAnglePoint (const ModelData_Point2d& thePoint);
    //! A point the dimension arc passes through.
    ModelData_Point2d DimensionArcPoint() const;
    void SetDimensionArcPoint (const ModelData_Point2d& thePoint);
    //! A point on the first leg.
    ModelData_Point2d FirstReferencePoint() const;
    void SetFirstReferencePoint (const ModelData_Point2d& thePoint);
    //! A point on the second leg.
    ModelData_Point2d SecondReferencePoint() const;
    void SetSecondReferencePoint (const ModelData_Point2d& thePoint);
};

}

#endif
