#ifndef _ModelData_DrawingArcLengthDimension_HeaderFile
#define _ModelData_DrawingArcLengthDimension_HeaderFile

#include <movri/core/ModelData_DrawingDimension.hxx>
#include <movri/core/ModelData_Point2d.hxx>

namespace movri {

//! An arc-length dimension, drawn as an arc parallel to the measured arc.
//! Null by default; copies share the element.
class MOVRICORE_EXPORT ModelData_DrawingArcLengthDimension : public ModelData_DrawingDimension
{
public:
    ModelData_DrawingArcLengthDimension() noexcept = default;
    //! A new dimension through the given points, without text, value 0, arrowheads inside.
    ModelData_DrawingArcLengthDimension (const ModelData_Point2d& theCenterPoint, const ModelData_Point2d& theDimensionArcPoint, const ModelData_Point2d& theReferencePoint);

    static ModelData_TypeId GetTypeId();
    //! The element as this kind; null when it is null or of another kind.
    static ModelData_DrawingArcLengthDimension Cast (const ModelData_DrawingElement& theElement);

    //! Centre of the measured arc.
    ModelData_Point2d CenterPoint() const;
    void SetCenterPoint (const ModelData_Point2d& thePoint);
    //! A point the dimension arc passes through.
    ModelData_Point2d DimensionArcPoint() const;
    void SetDimensionArcPoint (const ModelData_Point2d& thePoint);
    //! A point on the measured arc.
    ModelData_Point2d ReferencePoint() const;
    void SetReferencePoint (const ModelData_Point2d& thePoint);
    //! Extension-line type: 0 lines towards the centre, 1 concentric. Default 0.
    int ExtensionLine() const;
    void SetExtensionLine (int theType);
    //! True when a pointer joins the arc and the text. Default false.
    bool HasPointer() const;
    void SetHasPointer (bool theValue);
};

}

#endif
