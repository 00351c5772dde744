#ifndef _ModelData_PolyRepresentationImpl_HeaderFile
#define _ModelData_PolyRepresentationImpl_HeaderFile

#include <movri/core/ModelData_PolyShapeList.hxx>
#include <movri/core/ModelData_RepresentationImpl.hxx>

namespace movri {

//! Implementation of ModelData_PolyRepresentation: one shape list (null until
//! something is added). The X3D node of the content is the one cached on the
//! list (ModelData_PolyShapeListImpl::X3DNode).
class MOVRICORE_EXPORT ModelData_PolyRepresentationImpl : public ModelData_RepresentationImpl
{
public:
    ModelData_PolyRepresentationImpl() = default;
    explicit ModelData_PolyRepresentationImpl (const ModelData_PolyShapeList& theList) : myList (theList) {}
    ~ModelData_PolyRepresentationImpl() override;

    void Accept (ModelData_RepresentationVisitor& theVisitor) override;

    const ModelData_PolyShapeList& ShapeList() const noexcept { return myList; }
    void Add (const ModelData_PolyVertexSet& theSet);
    void Add (const ModelData_PolyShapeList& theList);

private:
    ModelData_PolyShapeList myList;
};

}

#endif
