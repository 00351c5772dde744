#ifndef _ModelData_DrawingRadialDimension_HeaderFile
#define _ModelData_DrawingRadialDimension_HeaderFile

#include <movri/core/ModelData_DrawingDimension.hxx>
#include <movri/core/ModelData_Point2d.hxx>

namespace movri {

//! A radius dimension of an arc or circle.
//! Null by default; copies share the element.
class MOVRICORE_EXPORT ModelData_DrawingRadialDimension : public ModelData_DrawingDimension
{
public:
    ModelData_DrawingRadialDimension() noexcept = default;
    //! A new dimension through the given points, without text, value 0, arrowheads inside.
    ModelData_DrawingRadialDimension (const ModelData_Point2d& theCenterPoint, const ModelData_Point2d& theChordPoint, const ModelData_Point2d& theDimensionEndPoint);

    static ModelData_TypeId GetTypeId();
    //! The element as this kind; null when it is null or of another kind.
    static ModelData_DrawingRadialDimension Cast (const ModelData_DrawingElement& theElement);

    //! Centre of the measured circle.
    ModelData_Point2d CenterPoint() const;
    void SetCenterPoint (const ModelData_Point2d& thePoint);
    //! Point on the circle where the dimension ends.
    ModelData_Point2d ChordPoint() const;
    void SetChordPoint (const ModelData_Point2d& thePoint);
    //! Far end of the dimension line.
    ModelData_Point2d DimensionEndPoint() const;
    void SetDimensionEndPoint (const ModelData_Point2d& thePoint);
    //! True when the dimension line starts from the centre. Default false.
    bool StartsFromCenter() const;
    void SetStartsFromCenter (bool theValue);
};

}

#endif
