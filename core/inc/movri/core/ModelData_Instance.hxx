#ifndef _ModelData_Instance_HeaderFile
#define _ModelData_Instance_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_SceneGraphElement.hxx>
#include <movri/core/ModelData_Transformation.hxx>

namespace movri {

//! One placement of a referenced element (part or assembly) in its parent,
//! optionally with a transformation. Null by default.
class MOVRICORE_EXPORT ModelData_Instance : public ModelData_SceneGraphElement
{
public:
    ModelData_Instance() noexcept = default;
    //! A new instance of the element, without transformation. The reference may be null.
    explicit ModelData_Instance (const ModelData_SceneGraphElement& theReference,
                                 const Base_UTF16String&           theName = Base_UTF16String());
    //! A new instance of the element placed by the transformation.
    ModelData_Instance (const ModelData_SceneGraphElement& theReference,
                        const ModelData_Transformation&    theTransformation,
                        const Base_UTF16String&           theName = Base_UTF16String());

    static ModelData_TypeId GetTypeId();
    //! The element as an instance; null when it is null or of another kind.
    static ModelData_Instance Cast (const ModelData_SceneGraphElement& theElement);

    //! True when a transformation was set (it may still be the identity).
    bool HasTransformation() const;
    //! The transformation; the identity when none is set.
    ModelData_Transformation Transformation() const;
    void SetTransformation (const ModelData_Transformation& theTransformation);
    void ResetTransformation();

    //! The referenced element; null when none.
    ModelData_SceneGraphElement Reference() const;
    //! Throws Base_Exception when the reference is or contains the instance itself.
    void SetReference (const ModelData_SceneGraphElement& theReference);
    //! The element whose configurations the instance chooses from: the reference itself here.
    ModelData_SceneGraphElement ReferenceBaseConfiguration() const;
};

}

#endif
