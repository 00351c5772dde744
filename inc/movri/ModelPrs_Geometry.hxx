#ifndef _ModelPrs_Geometry_HeaderFile
#define _ModelPrs_Geometry_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_GeometryType.hxx>

#include <movri/core/Base_PublicObject.hxx>

namespace movri {

class ModelPrs_GeometryVisitor;

namespace internal {
class ModelPrs_GeometryImpl;
}

//! Immutable, shared value of one presentable piece of model content (see
//! ModelPrs_GeometryType). Equal geometries are interned by the process-wide
//! geometry factory, so nodes showing the same content hold the same object; an
//! interned geometry leaves the factory when its last outside handle goes.
//! A default-constructed geometry is null (type ModelPrs_GT_Undefined).
//! Handles may be copied and released on any thread.
class MOVRIVIEW_EXPORT ModelPrs_Geometry : public Base_PublicObject
{
public:
    ModelPrs_Geometry() noexcept = default;
    //! Wraps (shares) the given implementation.
    explicit ModelPrs_Geometry (internal::ModelPrs_GeometryImpl* theImpl) noexcept;

    ModelPrs_Geometry (const ModelPrs_Geometry& theOther) noexcept = default;
    ModelPrs_Geometry (ModelPrs_Geometry&& theOther) noexcept = default;
    ModelPrs_Geometry& operator= (const ModelPrs_Geometry& theOther);
    ModelPrs_Geometry& operator= (ModelPrs_Geometry&& theOther);
    ~ModelPrs_Geometry();

    //! Releases this handle (the geometry leaves the factory when this was its
    //! last outside handle).
    void Nullify();

    //! ModelPrs_GT_Undefined for a null geometry.
    ModelPrs_GeometryType Type() const;

    //! Calls the visitor operation of this geometry's kind; nothing when null.
    void Accept (ModelPrs_GeometryVisitor& theVisitor) const;

    using Base_PublicObject::Impl;
    internal::ModelPrs_GeometryImpl* Impl() const noexcept;

private:
    void ReleaseInterned();
};

//! Equality of content: both null, or the same kind with equal values (see the kinds).
MOVRIVIEW_EXPORT bool operator== (const ModelPrs_Geometry& theLeft, const ModelPrs_Geometry& theRight);
inline bool operator!= (const ModelPrs_Geometry& theLeft, const ModelPrs_Geometry& theRight)
{
    return !(theLeft == theRight);
}

}

#endif
