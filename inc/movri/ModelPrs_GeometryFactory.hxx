#ifndef _ModelPrs_GeometryFactory_HeaderFile
#define _ModelPrs_GeometryFactory_HeaderFile

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryHash.hxx>

#include <movri/core/Base_HandledObject.hxx>
#include <movri/helpers/ModelPrs_SpinLock.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <unordered_set>

namespace movri {

class ModelAlgo_BRepMesherParameters;
class ModelData_Body;
class ModelData_BRepRepresentation;
class ModelData_DrawingElement;
class ModelData_PMIGraphicalElement;
class ModelData_PolyRepresentation;
class ModelData_PolyVertexSet;
class ModelPrs_Measurement;

namespace internal {

class ModelPrs_GeometryImpl;

//! Process-wide interning set of geometries: one object per distinct value.
//! Every Create returns the geometry already interned when an equal one exists,
//! else interns a new one; a null value gives a null geometry. Safe to call from
//! any thread. The factory lives from the first Instance() call until the library
//! is unloaded, and never before its last interned geometry is gone.
class MOVRIVIEW_EXPORT ModelPrs_GeometryFactory : public Base_HandledObject
{
public:
    static boost::intrusive_ptr<ModelPrs_GeometryFactory> Instance();

    ModelPrs_Geometry Create (const ModelData_Body& theBody,
                              const ModelData_BRepRepresentation& theRepresentation,
                              const ModelAlgo_BRepMesherParameters& theParameters);
    ModelPrs_Geometry Create (const ModelData_BRepRepresentation& theRepresentation,
                              const ModelAlgo_BRepMesherParameters& theParameters);
    ModelPrs_Geometry Create (const ModelData_PolyVertexSet& theVertexSet);
    ModelPrs_Geometry Create (const ModelData_PolyRepresentation& theRepresentation);
    ModelPrs_Geometry Create (const ModelPrs_Measurement& theMeasurement);
    ModelPrs_Geometry Create (const ModelData_PMIGraphicalElement& theElement);
    ModelPrs_Geometry Create (const ModelData_DrawingElement& theElement);

    //! Number of interned geometries.
    std::size_t Size() const;

    ModelPrs_GeometryFactory();
    ~ModelPrs_GeometryFactory() override;

private:
    friend class movri::ModelPrs_Geometry;

    //! Interns a freshly allocated implementation (takes it over).
    ModelPrs_Geometry Intern (ModelPrs_GeometryImpl* theImpl);
    //! The interned geometry equal to a probe that the caller keeps (on its
    //! stack), or a null one: a known value costs no allocation.
    ModelPrs_Geometry Find (ModelPrs_GeometryImpl& theProbe) const;
    //! Find with a probe of the value, else Intern of a new Impl of it.
    template <typename Impl, typename... Args> ModelPrs_Geometry create (const Args&... theArgs);
    //! Release path of an outside handle of an interned object (nullifies it):
    //! erases the object from the set when that handle is its last outside one.
    void Release (ModelPrs_Geometry& theHandle);

private:
    mutable ModelPrs_SpinLock myLock;
    //! A multiset so that removal can pick the very object by identity even if
    //! two members became equal (a measurement's unit can change after interning).
    std::unordered_multiset<ModelPrs_Geometry, ModelPrs_GeometryHash> mySet;
};

}
}

#endif
