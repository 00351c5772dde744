/*
 * Gives callers a shared handle to a set of separate points, added singly or in bulk, while the
 * data itself lives in the implementation object.
 */
#ifndef _ModelData_PolyPointSet_HeaderFile
#define _ModelData_PolyPointSet_HeaderFile

#include <movri/core/ModelData_PolyVertexSet.hxx>

#include <vector>

namespace movri {

class ModelData_PolyPointSetImpl;

//! A set of points. Null until the first add.
class MOVRICORE_EXPORT ModelData_PolyPointSet : public ModelData_PolyVertexSet
{
public:
    ModelData_PolyPointSet() = default;
    explicit ModelData_PolyPointSet (ModelData_PolyPointSetImpl* theImpl);

    // Must differ from the other set kinds: polylines return 2, and 0 stands for a null set.
    static int GetTypeId() noexcept { return 3; }

    void AddPoint (const ModelData_Point& thePoint);
    // A set counts as coloured only when colours and vertices match in number.
    void AddPoint (const ModelData_Point& thePoint, const ModelData_Color& theColor);
    //! theColors is empty or holds one colour per point.
    void AddPoints (const std::vector<ModelData_Point>& thePoints, const std::vector<ModelData_Color>& theColors = {});

    static ModelData_PolyPointSet Cast (const ModelData_PolyVertexSet& theSet);

    ModelData_PolyPointSetImpl* PointSetImpl() const noexcept;

private:
    ModelData_PolyPointSetImpl* CreatedImpl();
};

}

#endif
