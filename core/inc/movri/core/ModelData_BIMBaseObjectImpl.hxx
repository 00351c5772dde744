/*
 * Stores the data of a BIM object of either sort, container or geometry element, in one class with
 * public fields. Construction fixes the type, the sort and the name; the other fields start at
 * their defaults and are filled in afterwards.
 */
#ifndef _ModelData_BIMBaseObjectImpl_HeaderFile
#define _ModelData_BIMBaseObjectImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BIMBaseObject.hxx>
#include <movri/core/ModelData_BIMMaterial.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_TypeId.hxx>

#include <vector>

namespace movri {

//! Implementation of every BIM object: containers use the element list,
//! geometry elements the transformation, material, geometry and prototype.
class MOVRICORE_EXPORT ModelData_BIMBaseObjectImpl : public Base_HandledObject
{
public:
    // The type and the flag are stored as given, so the caller must pass a pair that agrees.
    ModelData_BIMBaseObjectImpl (ModelData_TypeId theType, bool theIsGeometryElement, const Base_UTF16String& theName)
        : myType (theType), myIsGeometryElement (theIsGeometryElement), myName (theName) {}
    ~ModelData_BIMBaseObjectImpl() override;

    ModelData_TypeId                      myType;
    bool                                  myIsGeometryElement;
    Base_UTF16String                      myName;
    // Holds handles, so an element listed here is shared with every other holder of it, not
    // copied.
    std::vector<ModelData_BIMBaseObject>  myElements;
    ModelData_Transformation              myTransformation;
    ModelData_BIMMaterial                 myMaterial;
    ModelData_Model                       myGeometry;
    // Null until assigned. A handle rather than an embedded object, which lets this class refer to
    // another object of its own kind.
    ModelData_BIMBaseObject               myPrototype;
};

}

#endif
