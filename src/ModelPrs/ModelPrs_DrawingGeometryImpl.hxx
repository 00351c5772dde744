/*
 * Declares the implementation object behind a drawing geometry. It wraps one drawing element,
 * reports the matching type and lets visitors and hashing reach the element.
 */
#ifndef _ModelPrs_DrawingGeometryImpl_HeaderFile
#define _ModelPrs_DrawingGeometryImpl_HeaderFile

#include <movri/ModelPrs_GeometryImpl.hxx>

#include <movri/core/ModelData_DrawingElement.hxx>

namespace movri {
namespace internal {

//! Drawing element geometry.
class ModelPrs_DrawingGeometryImpl : public ModelPrs_GeometryImpl
{
public:
    explicit ModelPrs_DrawingGeometryImpl (const ModelData_DrawingElement& theValue) : myValue (theValue) {}

    void Accept (ModelPrs_GeometryVisitor& theVisitor) const override;
    void Accept (Visitor& theVisitor) override;
    ModelPrs_GeometryType Type() const override { return ModelPrs_GT_DrawingElement; }
    std::uint64_t Hash() const override;

    // Returns a reference into this object, so it must not be used after the object is gone.
    const ModelData_DrawingElement& DrawingElement() const noexcept { return myValue; }

private:
    ModelData_DrawingElement myValue;
};

}
}

#endif
