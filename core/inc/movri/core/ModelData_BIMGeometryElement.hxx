#ifndef _ModelData_BIMGeometryElement_HeaderFile
#define _ModelData_BIMGeometryElement_HeaderFile

#include <movri/core/ModelData_BIMBaseObject.hxx>

namespace movri {

class ModelData_BIMMaterial;
class ModelData_Model;
class ModelData_Transformation;

//! Base of the BIM objects that carry geometry: a placement, a material, a
//! geometry given as a product model, and an optional prototype element whose
//! geometry is shown as well (the prototype chain never loops).
class MOVRICORE_EXPORT ModelData_BIMGeometryElement : public ModelData_BIMBaseObject
{
public:
    ModelData_BIMGeometryElement() noexcept = default;

    //! True when the object is a geometry element (of any kind).
    static bool CompareType (const ModelData_BIMBaseObject& theObject);
    //! The object as a geometry element; null when it is null or not one.
    static ModelData_BIMGeometryElement Cast (const ModelData_BIMBaseObject& theObject);

    //! The identity unless set.
    ModelData_Transformation Transformation() const;
    void SetTransformation (const ModelData_Transformation& theTransformation);

    //! Null unless set.
    ModelData_BIMMaterial Material() const;
    void SetMaterial (const ModelData_BIMMaterial& theMaterial);

    //! The element's geometry; null unless set.
    ModelData_Model Geometry() const;
    void SetGeometry (const ModelData_Model& theGeometry);

    //! The prototype; null unless set.
    ModelData_BIMGeometryElement Prototype() const;
    //! Throws Base_Exception when the prototype chain would reach this element again.
    void SetPrototype (const ModelData_BIMGeometryElement& thePrototype);

protected:
    ModelData_BIMGeometryElement (ModelData_TypeId theType, const Base_UTF16String& theName);
};

}

#endif
