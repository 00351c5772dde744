#ifndef _ModelData_DrawingLinearDimension_HeaderFile
#define _ModelData_DrawingLinearDimension_HeaderFile

#include <movri/core/ModelData_DrawingDimension.hxx>
#include <movri/core/ModelData_Point2d.hxx>

namespace movri {

//! A linear dimension between two reference points, its line placed through the dimension-line point.
//! Null by default; copies share the element.
class MOVRICORE_EXPORT ModelData_DrawingLinearDimension : public ModelData_DrawingDimension
{
public:
    ModelData_DrawingLinearDimension() noexcept = default;
    //! A new dimension through the given points, without text, value 0, arrowheads inside.
    ModelData_DrawingLinearDimension (const ModelData_Point2d& theFirstReferencePoint, const ModelData_Point2d& theSecondReferencePoint, const ModelData_Point2d& theDimensionLinePoint);

    static ModelData_TypeId GetTypeId();
    //! The element as this kind; null when it is null or of another kind.
    static ModelData_DrawingLinearDimension Cast (const ModelData_DrawingElement& theElement);

    //! First measured point.
    ModelData_Point2d FirstReferencePoint() const;
    void SetFirstReferencePoint (const ModelData_Point2d& thePoint);
    //! Second measured point.
    ModelData_Point2d SecondReferencePoint() const;
    void SetSecondReferencePoint (const ModelData_Point2d& thePoint);
    //! A point the dimension line passes through.
    ModelData_Point2d DimensionLinePoint() const;
    void SetDimensionLinePoint (const ModelData_Point2d& thePoint);
    //! How the dimension line runs: 0 horizontal, 1 vertical, 2 parallel to the
    //! reference points; any other value joins the reference points. Default 2.
    int Rotation() const;
    void SetRotation (int theRotation);
};

}

#endif
