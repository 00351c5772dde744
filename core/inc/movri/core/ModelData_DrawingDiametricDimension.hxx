#ifndef _ModelData_DrawingDiametricDimension_HeaderFile
#define _ModelData_DrawingDiametricDimension_HeaderFile

#include <movri/core/ModelData_DrawingDimension.hxx>
#include <movri/core/ModelData_Point2d.hxx>

namespace movri {

//! A diameter dimension of a circle.
//! Null by default; copies share the element.
class MOVRICORE_EXPORT ModelData_DrawingDiametricDimension : public ModelData_DrawingDimension
{
public:
    ModelData_DrawingDiametricDimension() noexcept = default;
    //! A new dimension through the given points, without text, value 0, arrowheads inside.
    ModelData_DrawingDiametricDimension (const ModelData_Point2d& theFirstChordPoint, const ModelData_Point2d& theSecondChordPoint, const ModelData_Point2d& theDimensionEndPoint);

    static ModelData_TypeId GetTypeId();
    //! The element as this kind; null when it is null or of another kind.
    static ModelData_DrawingDiametricDimension Cast (const ModelData_DrawingElement& theElement);

    //! First point on the circle.
    ModelData_Point2d FirstChordPoint() const;
    void SetFirstChordPoint (const ModelData_Point2d& thePoint);
    //! Opposite point on the circle.
    ModelData_Point2d SecondChordPoint() const;
    void SetSecondChordPoint (const ModelData_Point2d& thePoint);
    //! Far end of the dimension line.
    ModelData_Point2d DimensionEndPoint() const;
    void SetDimensionEndPoint (const ModelData_Point2d& thePoint);
    //! True when the dimension line starts from the centre. Default false.
    bool StartsFromCenter() const;
    void SetStartsFromCenter (bool theValue);
};

}

#endif
