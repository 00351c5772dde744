#ifndef _ModelData_PolyRepresentation_HeaderFile
#define _ModelData_PolyRepresentation_HeaderFile

#include <movri/core/ModelData_PolyShapeList.hxx>
#include <movri/core/ModelData_Representation.hxx>

namespace movri {

class ModelData_PolyRepresentationImpl;

//! Polygonal content of a part: one list of vertex sets. Null by default; Add
//! makes it non-null.
class MOVRICORE_EXPORT ModelData_PolyRepresentation : public ModelData_Representation
{
public:
    ModelData_PolyRepresentation() = default;
    //! An empty, non-null representation.
    explicit ModelData_PolyRepresentation (Base_PublicObject::initialized);
    //! A representation of the list (shared, not copied).
    explicit ModelData_PolyRepresentation (const ModelData_PolyShapeList& theList);
    explicit ModelData_PolyRepresentation (ModelData_PolyRepresentationImpl* theImpl);

    //! The shape list; null for a null representation or when nothing was added.
    ModelData_PolyShapeList Get() const noexcept;

    //! Appends one set (null sets are skipped) or every set of a list.
    void Add (const ModelData_PolyVertexSet& theSet);
    void Add (const ModelData_PolyShapeList& theList);

    ModelData_PolyRepresentationImpl* PolyImpl() const noexcept;

    //! The representation as a polygonal one; null when it is null or of another kind.
    static ModelData_PolyRepresentation Cast (const ModelData_Representation& theRepresentation);

private:
    ModelData_PolyRepresentationImpl* CreatedImpl();
};

}

#endif
