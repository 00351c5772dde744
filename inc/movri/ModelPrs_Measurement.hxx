#ifndef _ModelPrs_Measurement_HeaderFile
#define _ModelPrs_Measurement_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_MeasurementType.hxx>

#include <movri/core/Base_AngleUnit.hxx>
#include <movri/core/Base_LengthUnit.hxx>
#include <movri/core/Base_PublicObject.hxx>

namespace movri {

namespace internal {
class ModelPrs_MeasurementImpl;
}

//! A measured value (distance, radius, diameter or angle) made by
//! ModelPrs_MeasurementFactory; shown in a scene as a node's geometry.
//!
//! Copies share the value. Value() reports the value in the chosen length unit
//! (angle unit for the two angle kinds); the stored value never changes, only the
//! units, the size (default 1.0) and the fly-out size (default 0.0) can be set.
//! A failed measurement is null: its getters return ModelPrs_MT_Undefined, 0.0,
//! unit 0, 1.0 and 0.0, and its setters throw Base_Exception.
class MOVRIVIEW_EXPORT ModelPrs_Measurement : public Base_PublicObject
{
public:
    ModelPrs_Measurement() noexcept = default;
    //! Wraps (shares) the given implementation.
    explicit ModelPrs_Measurement (internal::ModelPrs_MeasurementImpl* theImpl) noexcept;

    ModelPrs_MeasurementType Type() const;
    double Value() const;

    Base_LengthUnit LengthUnit() const;
    void SetLengthUnit (Base_LengthUnit theUnit);
    Base_AngleUnit AngleUnit() const;
    void SetAngleUnit (Base_AngleUnit theUnit);

    double Size() const;
    void SetSize (double theSize);
    double SizeOfFlyOut() const;
    void SetSizeOfFlyOut (double theSize);

    using Base_PublicObject::Impl;
    internal::ModelPrs_MeasurementImpl* Impl() const noexcept;
};

//! Same object; or same kind, values (each in its own unit) within 1e-7 and equal
//! measured shapes in the same order.
MOVRIVIEW_EXPORT bool operator== (const ModelPrs_Measurement& theLeft, const ModelPrs_Measurement& theRight);
inline bool operator!= (const ModelPrs_Measurement& theLeft, const ModelPrs_Measurement& theRight)
{
    return !(theLeft == theRight);
}

}

#endif
