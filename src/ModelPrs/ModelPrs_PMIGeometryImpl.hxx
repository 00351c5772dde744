/*
 * Keeps one PMI element and reports the type tag that ModelPrs_PMIGeometry checks before its
 * static_cast to this class, so the tag and the class must stay paired.
 */
#ifndef _ModelPrs_PMIGeometryImpl_HeaderFile
#define _ModelPrs_PMIGeometryImpl_HeaderFile

#include <movri/ModelPrs_GeometryImpl.hxx>

#include <movri/core/ModelData_PMIGraphicalElement.hxx>

namespace movri {
namespace internal {

//! PMI graphical element geometry.
class ModelPrs_PMIGeometryImpl : public ModelPrs_GeometryImpl
{
public:
    explicit ModelPrs_PMIGeometryImpl (const ModelData_PMIGraphicalElement& theValue) : myValue (theValue) {}

    void Accept (ModelPrs_GeometryVisitor& theVisitor) const override;
    void Accept (Visitor& theVisitor) override;
    ModelPrs_GeometryType Type() const override { return ModelPrs_GT_PMIGraphicalElement; }
    std::uint64_t Hash() const override;

    const ModelData_PMIGraphicalElement& PMIGraphicalElement() const noexcept { return myValue; }

private:
    // Set at construction without a null test, so Hash and the visitors may meet a null element.
    ModelData_PMIGraphicalElement myValue;
};

}
}

#endif
