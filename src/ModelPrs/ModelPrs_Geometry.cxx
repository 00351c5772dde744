/*
 * Implements the handle to a shared geometry implementation: assignment, release, visiting and
 * equality. Assignment, Nullify and destruction give up the old reference through ReleaseInterned,
 * which hands the handle to the factory that interned the implementation, because the factory's
 * set keeps a reference of its own that has to go with the last outside handle. Equality compares
 * the kinds first and then the wrapped model data through a visitor, and the factory uses it to
 * find an existing geometry.
 */
#include <movri/ModelPrs_Geometry.hxx>

#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/ModelPrs_GeometryImpl.hxx>
#include <movri/ModelPrs_GeometryVisitor.hxx>
#include <movri/ModelPrs_Measurement.hxx>

#include "ModelPrs_BodyGeometryImpl.hxx"
#include "ModelPrs_BRepRepGeometryImpl.hxx"
#include "ModelPrs_DrawingGeometryImpl.hxx"
#include "ModelPrs_MeasurementGeometryImpl.hxx"
#include "ModelPrs_PMIGeometryImpl.hxx"
#include "ModelPrs_PolyRepGeometryImpl.hxx"
#include "ModelPrs_PolyVertexSetGeometryImpl.hxx"

#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_DrawingElement.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_PolyVertexSet.hxx>

#include <utility>

namespace movri {

using internal::ModelPrs_GeometryImpl;

ModelPrs_Geometry::ModelPrs_Geometry (ModelPrs_GeometryImpl* theImpl) noexcept
    : Base_PublicObject (theImpl)
{}

ModelPrs_Geometry& ModelPrs_Geometry::operator= (const ModelPrs_Geometry& theOther)
{
    // Handles that already share an implementation need no change, which also covers
    // self-assignment.
    if (Impl() != theOther.Impl()) {
        // The new reference is taken before the old one is released, so the implementation
        // survives even if that release destroys theOther.
        ModelPrs_Geometry aCopy (theOther);
        ReleaseInterned();
        Base_PublicObject::operator= (std::move (static_cast<Base_PublicObject&> (aCopy)));
    }
    return *this;
}

ModelPrs_Geometry& ModelPrs_Geometry::operator= (ModelPrs_Geometry&& theOther)
{
    if (this != &theOther) {
        ReleaseInterned();
        // The cast selects the base class's move assignment, which transfers the reference without
        // another pass through the factory.
        Base_PublicObject::operator= (std::move (static_cast<Base_PublicObject&> (theOther)));
    }
    return *this;
}

ModelPrs_Geometry::~ModelPrs_Geometry()
{
    ReleaseInterned();
}

void ModelPrs_Geometry::Nullify()
{
    // Must not fall back to the base Nullify for an interned geometry: that would drop this
    // reference alone and leave the set's own one behind.
    ReleaseInterned();
}

void ModelPrs_Geometry::ReleaseInterned()
{
    ModelPrs_GeometryImpl* anImpl = Impl();
    if (!anImpl) {
        return;
    }
    // An interned geometry is released under the factory's lock, where a count of 2 (this handle
    // and the set) marks the last outside handle.
    if (internal::ModelPrs_GeometryFactory* aFactory = anImpl->Factory()) {
        aFactory->Release (*this);
    } else {
        // Reached by lookup keys and by an element the factory is erasing. The factory clears the
        // element's factory pointer first, so this plain release does not try to take the lock
        // already held.
        Base_PublicObject::Nullify();
    }
}

ModelPrs_GeometryImpl* ModelPrs_Geometry::Impl() const noexcept
{
    return Base_PublicObject::Impl<ModelPrs_GeometryImpl>();
}

ModelPrs_GeometryType ModelPrs_Geometry::Type() const
{
    return IsNull() ? ModelPrs_GT_Undefined : Impl()->Type();
}

void ModelPrs_Geometry::Accept (ModelPrs_GeometryVisitor& theVisitor) const
{
    // A null handle calls no Visit method, so the visitor keeps the state it came with.
    if (!IsNull()) {
        Impl()->Accept (theVisitor);
    }
}

namespace {

//! Compares the visited (first) geometry's values with those of the second one,
//! which has the same kind. Reads the second one's implementation directly: no
//! handle is copied, as equality also runs under the geometry factory's lock.
class CheckIsEqualVisitor : public ModelPrs_GeometryVisitor
{
public:
    explicit CheckIsEqualVisitor (const ModelPrs_Geometry& theOther) : myOther (theOther.Impl()), myIsEqual (false) {}

    bool IsEqual() const { return myIsEqual; }

    void Visit (const ModelData_DrawingElement& theElement) override
    {
        myIsEqual = theElement.Impl() == Other<internal::ModelPrs_DrawingGeometryImpl>().DrawingElement().Impl();
    }
    void Visit (const ModelData_PMIGraphicalElement& theElement) override
    {
        myIsEqual = theElement.Impl() == Other<internal::ModelPrs_PMIGeometryImpl>().PMIGraphicalElement().Impl();
    }
    void Visit (const ModelPrs_Measurement& theMeasurement) override
    {
        // Measurements are compared with their own operator, not by implementation pointer like
        // the other kinds.
        myIsEqual = theMeasurement == Other<internal::ModelPrs_MeasurementGeometryImpl>().Measurement();
    }
    void Visit (const ModelData_PolyRepresentation& theRepresentation) override
    {
        myIsEqual = theRepresentation.Impl() == Other<internal::ModelPrs_PolyRepGeometryImpl>().Representation().Impl();
    }
    void Visit (const ModelData_PolyVertexSet& theVertexSet) override
    {
        myIsEqual = theVertexSet.Impl() == Other<internal::ModelPrs_PolyVertexSetGeometryImpl>().PolyVertexSet().Impl();
    }
    void Visit (const ModelData_BRepRepresentation& theRepresentation) override
    {
        myIsEqual = theRepresentation.Impl() == Other<internal::ModelPrs_BRepRepGeometryImpl>().Representation().Impl();
    }
    void Visit (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRepresentation) override
    {
        const auto& anOther = Other<internal::ModelPrs_BodyGeometryImpl>();
        // The representation must be the same object, while the body is compared as a shape.
        // Mesher parameters are not passed to the visitor and so play no part in equality.
        myIsEqual = theRepresentation.Impl() == anOther.Representation().Impl()
                 && static_cast<const ModelData_Shape&> (theBody) == static_cast<const ModelData_Shape&> (anOther.Body());
    }

private:
    // The cast is unchecked; it is valid because operator== has already matched the two types.
    template <typename Kind> const Kind& Other() const { return *static_cast<const Kind*> (myOther); }

    const ModelPrs_GeometryImpl* myOther;
    bool                         myIsEqual;
};

}

bool operator== (const ModelPrs_Geometry& theLeft, const ModelPrs_Geometry& theRight)
{
    // Two null handles are equal; a null and a non-null one are not.
    if (theLeft.IsNull() || theRight.IsNull()) {
        return theLeft.IsNull() == theRight.IsNull();
    }
    // Has to come before the visitor, whose downcasts rely on equal kinds.
    if (theLeft.Type() != theRight.Type()) {
        return false;
    }
    if (theLeft.Impl() == theRight.Impl()) {
        return true;
    }
    CheckIsEqualVisitor aVisitor (theRight);
    theLeft.Accept (aVisitor);
    return aVisitor.IsEqual();
}

ModelPrs_GeometryVisitor::~ModelPrs_GeometryVisitor() = default;

}
