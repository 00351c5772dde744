#ifndef _ModelPrs_GeometryImpl_HeaderFile
#define _ModelPrs_GeometryImpl_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_GeometryType.hxx>

#include <movri/core/Base_HandledObject.hxx>

#include <atomic>
#include <cstdint>

namespace movri {

class ModelPrs_Geometry;
class ModelPrs_GeometryVisitor;

namespace internal {

class ModelPrs_GeometryFactory;

//! Hash combination used by the geometry hashes (the 64-bit mix:
//! x = seed + 0x9e3779b9 + v, then xor-shift 32, multiply, xor-shift 32, multiply, xor-shift 28).
MOVRIVIEW_EXPORT std::uint64_t ModelPrs_HashCombine (std::uint64_t theSeed, std::uint64_t theValue) noexcept;

//! Implementation of one geometry kind. Immutable after construction.
class MOVRIVIEW_EXPORT ModelPrs_GeometryImpl : public Base_HandledObject
{
public:
    //! Visitor that receives the geometry itself (read it through the typed views,
    //! e.g. ModelPrs_BodyGeometry); every operation does nothing by default.
    class MOVRIVIEW_EXPORT Visitor
    {
    public:
        virtual ~Visitor();
        virtual void VisitDrawingElement      (const ModelPrs_Geometry& theGeometry);
        virtual void VisitPMIGraphicalElement (const ModelPrs_Geometry& theGeometry);
        virtual void VisitMeasurement         (const ModelPrs_Geometry& theGeometry);
        virtual void VisitPolyRepresentation  (const ModelPrs_Geometry& theGeometry);
        virtual void VisitPolyVertexSet       (const ModelPrs_Geometry& theGeometry);
        virtual void VisitBRepRepresentation  (const ModelPrs_Geometry& theGeometry);
        virtual void VisitBody                (const ModelPrs_Geometry& theGeometry);
    };

    ModelPrs_GeometryImpl() noexcept : myFactory (nullptr) {}
    ~ModelPrs_GeometryImpl() override;

    virtual void Accept (ModelPrs_GeometryVisitor& theVisitor) const = 0;
    //! Calls the visitor operation of this kind with a handle to this object.
    virtual void Accept (Visitor& theVisitor) = 0;
    virtual ModelPrs_GeometryType Type() const = 0;
    //! Hash of the values; agrees with equality of the kind.
    virtual std::uint64_t Hash() const = 0;

    //! The factory that interned this object, or null when it is not interned.
    ModelPrs_GeometryFactory* Factory() const noexcept { return myFactory.load (std::memory_order_acquire); }

private:
    friend class ModelPrs_GeometryFactory;
    //! Holds a counted reference while set; written only under the factory's lock.
    std::atomic<ModelPrs_GeometryFactory*> myFactory;
};

}
}

#endif
