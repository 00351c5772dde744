#include <movri/core/ModelData_IndexedTriangleSetImpl.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>

#include <string>

namespace movri {

ModelData_IndexedTriangleSetImpl::~ModelData_IndexedTriangleSetImpl() = default;

int ModelData_IndexedTriangleSetImpl::TypeId() const noexcept
{
    return ModelData_IndexedTriangleSet::GetTypeId();
}

void ModelData_IndexedTriangleSetImpl::Add (const ModelData_Point* thePoints, std::size_t theNbPoints,
                                            const std::uint32_t* theIndices, std::size_t theNbIndices,
                                            const ModelData_Vector* theNormals, const ModelData_Point2d* theUV,
                                            const ModelData_Color* theColors)
{
    if (theNbIndices % 3 != 0) {
        throw Base_Exception ("ModelData_IndexedTriangleSet: " + std::to_string (theNbIndices)
                              + " indices do not make whole triangles");
    }
    if ((theNbPoints != 0 && thePoints == nullptr) || (theNbIndices != 0 && theIndices == nullptr)) {
        throw Base_Exception ("ModelData_IndexedTriangleSet: null data");
    }
    for (std::size_t i = 0; i < theNbIndices; ++i) {
        if (theIndices[i] >= theNbPoints) {
            throw Base_Exception ("ModelData_IndexedTriangleSet: index " + std::to_string (theIndices[i])
                                  + " is out of range (" + std::to_string (theNbPoints) + " vertices)");
        }
    }
    const std::size_t aBase = myCoords.size();
    if (aBase + theNbPoints > std::size_t (UINT32_MAX)) {
        throw Base_Exception ("ModelData_IndexedTriangleSet: too many vertices");
    }
    const bool hadNormals = aBase == 0 || HasNormals();
    const bool hadUV = aBase == 0 || HasUVCoordinates();
    AddVertices (thePoints, theNbPoints, theColors);
    if (theNbPoints != 0) {
        if (theNormals != nullptr && hadNormals) {
            myNormals.insert (myNormals.end(), theNormals, theNormals + theNbPoints);
        } else {
            myNormals.clear();
        }
        if (theUV != nullptr && hadUV) {
            myUV.insert (myUV.end(), theUV, theUV + theNbPoints);
        } else {
            myUV.clear();
        }
    }
    myIndices.reserve (myIndices.size() + theNbIndices);
    for (std::size_t i = 0; i < theNbIndices; ++i) {
        myIndices.push_back (static_cast<std::uint32_t> (aBase + theIndices[i]));
    }
    Changed();
}

}
