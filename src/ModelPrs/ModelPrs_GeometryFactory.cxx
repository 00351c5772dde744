#include <movri/ModelPrs_GeometryFactory.hxx>

#include <movri/ModelPrs_Measurement.hxx>

#include "ModelPrs_BodyGeometryImpl.hxx"
#include "ModelPrs_BRepRepGeometryImpl.hxx"
#include "ModelPrs_DrawingGeometryImpl.hxx"
#include "ModelPrs_MeasurementGeometryImpl.hxx"
#include "ModelPrs_PMIGeometryImpl.hxx"
#include "ModelPrs_PolyRepGeometryImpl.hxx"
#include "ModelPrs_PolyVertexSetGeometryImpl.hxx"

#include <utility>

namespace movri {
namespace internal {

ModelPrs_GeometryFactory::ModelPrs_GeometryFactory()
    : mySet (8)
{
    mySet.max_load_factor (1.0f);
}

ModelPrs_GeometryFactory::~ModelPrs_GeometryFactory() = default;

boost::intrusive_ptr<ModelPrs_GeometryFactory> ModelPrs_GeometryFactory::Instance()
{
    // Every interned geometry holds a reference too, so the factory outlives the
    // last of them even when this one is released at unload.
    static const boost::intrusive_ptr<ModelPrs_GeometryFactory> aFactory (new ModelPrs_GeometryFactory());
    return aFactory;
}

std::size_t ModelPrs_GeometryFactory::Size() const
{
    ModelPrs_SpinLock::ScopedLock aLock (myLock);
    return mySet.size();
}

ModelPrs_Geometry ModelPrs_GeometryFactory::Intern (ModelPrs_GeometryImpl* theImpl)
{
    // Allocated by the caller outside the lock; not interned yet.
    ModelPrs_Geometry aCandidate (theImpl);
    ModelPrs_Geometry aResult;
    {
        ModelPrs_SpinLock::ScopedLock aLock (myLock);
        auto anIt = mySet.find (aCandidate);
        if (anIt != mySet.end()) {
            aResult = *anIt;
        } else {
            mySet.insert (aCandidate);
            intrusive_ptr_add_ref (this);
            theImpl->myFactory.store (this, std::memory_order_release);
            aResult = aCandidate;
        }
    }
    return aResult;
}

ModelPrs_Geometry ModelPrs_GeometryFactory::Find (ModelPrs_GeometryImpl& theProbe) const
{
    // A reference of the probe's own keeps the key handle below from ever
    // deleting it; the probe is not interned, so the key releases it plainly.
    theProbe.AddRef();
    const ModelPrs_Geometry aKey (&theProbe);
    ModelPrs_Geometry aResult;
    {
        ModelPrs_SpinLock::ScopedLock aLock (myLock);
        auto anIt = mySet.find (aKey);
        if (anIt != mySet.end()) {
            aResult = *anIt;
        }
    }
    return aResult;
}

template <typename Impl, typename... Args>
ModelPrs_Geometry ModelPrs_GeometryFactory::create (const Args&... theArgs)
{
    {
        Impl aProbe (theArgs...);
        ModelPrs_Geometry aKnown = Find (aProbe);
        if (!aKnown.IsNull()) {
            return aKnown;
        }
    }
    return Intern (new Impl (theArgs...));
}

void ModelPrs_GeometryFactory::Release (ModelPrs_Geometry& theHandle)
{
    ModelPrs_GeometryImpl* anImpl = theHandle.Impl();
    Base_PublicObject aLast;                               // freed after the lock is released
    boost::intrusive_ptr<ModelPrs_GeometryFactory> aSelf;  // the erased object's reference to us
    {
        ModelPrs_SpinLock::ScopedLock aLock (myLock);
        // Under the lock no new reference can come from the set, and any other
        // outside handle would show in the count: 2 means this handle and the set.
        if (anImpl->myFactory.load (std::memory_order_relaxed) == this && anImpl->RefCount() == 2) {
            auto aRange = mySet.equal_range (theHandle);
            for (auto anIt = aRange.first; anIt != aRange.second; ++anIt) {
                if (anIt->Impl() == anImpl) {
                    anImpl->myFactory.store (nullptr, std::memory_order_relaxed);
                    aSelf = boost::intrusive_ptr<ModelPrs_GeometryFactory> (this, false);
                    mySet.erase (anIt);  // the element is no longer interned: plain release
                    break;
                }
            }
            aLast = std::move (static_cast<Base_PublicObject&> (theHandle));
        } else {
            // Drop the reference under the lock, so that a concurrent last release
            // sees an exact count.
            static_cast<Base_PublicObject&> (theHandle).Nullify();
        }
    }
}

ModelPrs_Geometry ModelPrs_GeometryFactory::Create (const ModelData_Body& theBody,
                                                    const ModelData_BRepRepresentation& theRepresentation,
                                                    const ModelAlgo_BRepMesherParameters& theParameters)
{
    if (theBody.IsNull()) {
        return ModelPrs_Geometry();
    }
    return create<ModelPrs_BodyGeometryImpl> (theParameters, theBody, theRepresentation);
}

ModelPrs_Geometry ModelPrs_GeometryFactory::Create (const ModelData_BRepRepresentation& theRepresentation,
                                                    const ModelAlgo_BRepMesherParameters& theParameters)
{
    if (theRepresentation.IsNull()) {
        return ModelPrs_Geometry();
    }
    return create<ModelPrs_BRepRepGeometryImpl> (theParameters, theRepresentation);
}

ModelPrs_Geometry ModelPrs_GeometryFactory::Create (const ModelData_PolyVertexSet& theVertexSet)
{
    return theVertexSet.IsNull() ? ModelPrs_Geometry() : create<ModelPrs_PolyVertexSetGeometryImpl> (theVertexSet);
}

ModelPrs_Geometry ModelPrs_GeometryFactory::Create (const ModelData_PolyRepresentation& theRepresentation)
{
    return theRepresentation.IsNull() ? ModelPrs_Geometry() : create<ModelPrs_PolyRepGeometryImpl> (theRepresentation);
}

ModelPrs_Geometry ModelPrs_GeometryFactory::Create (const ModelPrs_Measurement& theMeasurement)
{
    return theMeasurement.IsNull() ? ModelPrs_Geometry() : create<ModelPrs_MeasurementGeometryImpl> (theMeasurement);
}

ModelPrs_Geometry ModelPrs_GeometryFactory::Create (const ModelData_PMIGraphicalElement& theElement)
{
    return theElement.IsNull() ? ModelPrs_Geometry() : create<ModelPrs_PMIGeometryImpl> (theElement);
}

ModelPrs_Geometry ModelPrs_GeometryFactory::Create (const ModelData_DrawingElement& theElement)
{
    return theElement.IsNull() ? ModelPrs_Geometry() : create<ModelPrs_DrawingGeometryImpl> (theElement);
}

}
}
