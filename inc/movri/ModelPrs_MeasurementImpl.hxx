#ifndef _ModelPrs_MeasurementImpl_HeaderFile
#define _ModelPrs_MeasurementImpl_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_MeasurementType.hxx>

#include <movri/core/Base_Allocator.hxx>
#include <movri/core/Base_AngleUnit.hxx>
#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/Base_LengthUnit.hxx>
#include <movri/core/ModelData_Shape.hxx>

#include <vector>

namespace movri {
namespace internal {

//! Data of one measurement; the kinds add what the dimension drawing needs.
//! Value, shapes and drawing data never change after construction.
class MOVRIVIEW_EXPORT ModelPrs_MeasurementImpl : public Base_HandledObject
{
public:
    typedef std::vector<ModelData_Shape, Base_Allocator<ModelData_Shape>> ShapeVector;

    ~ModelPrs_MeasurementImpl() override;

    ModelPrs_MeasurementType Type() const noexcept { return static_cast<ModelPrs_MeasurementType> (myType); }

    Base_LengthUnit LengthUnit() const noexcept { return myLengthUnit; }
    void SetLengthUnit (Base_LengthUnit theUnit) noexcept { myLengthUnit = theUnit; }
    Base_AngleUnit AngleUnit() const noexcept { return myAngleUnit; }
    void SetAngleUnit (Base_AngleUnit theUnit) noexcept { myAngleUnit = theUnit; }

    //! The measured shapes, in the order of the factory call.
    const ShapeVector& Shapes() const noexcept { return myShapes; }

    //! The value in internal units (millimetres or radians).
    double InternalValue() const noexcept { return myValue; }
    //! The value in the current length unit (angle unit for the angle kinds).
    double Value() const;

    double Size() const noexcept { return mySize; }
    void SetSize (double theSize) noexcept { mySize = theSize; }
    double SizeOfFlyOut() const noexcept { return mySizeOfFlyOut; }
    void SetSizeOfFlyOut (double theSize) noexcept { mySizeOfFlyOut = theSize; }

protected:
    ModelPrs_MeasurementImpl (ModelPrs_MeasurementType theType, const ShapeVector& theShapes, double theValue);

private:
    int              myType;
    Base_LengthUnit  myLengthUnit;
    Base_AngleUnit   myAngleUnit;
    ShapeVector      myShapes;
    double           myValue;
    double           mySize;
    double           mySizeOfFlyOut;
};

}
}

#endif
