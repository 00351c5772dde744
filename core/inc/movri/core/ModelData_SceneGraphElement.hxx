#ifndef _ModelData_SceneGraphElement_HeaderFile
#define _ModelData_SceneGraphElement_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_TypeId.hxx>

namespace movri {

class Base_UTF16String;
class ModelData_Appearance;
class ModelData_ConfigurationManager;
class ModelData_SceneGraphElementImpl;

//! Base handle of the scene-graph elements (`ModelData_Assembly`,
//! `ModelData_Instance`, `ModelData_Part`). Null by default; copies share the
//! element. Compare `TypeId()` with `<Class>::GetTypeId()` to tell the kind,
//! then `<Class>::Cast`.
class MOVRICORE_EXPORT ModelData_SceneGraphElement : public Base_PublicObject
{
public:
    ModelData_SceneGraphElement() noexcept = default;
    explicit ModelData_SceneGraphElement (ModelData_SceneGraphElementImpl* theImpl) noexcept;

    //! The kind of the element; 0 for a null element.
    ModelData_TypeId TypeId() const;

    //! Empty for a null element.
    Base_UTF16String Name() const;
    void SetName (const Base_UTF16String& theName);

    //! The element's own appearance; a null appearance when none is set (or the element is null).
    ModelData_Appearance Appearance() const;
    void SetAppearance (const ModelData_Appearance& theAppearance);

    //! The element's configurations; a null (empty) manager when it has none.
    ModelData_ConfigurationManager Configurations() const;
    void SetConfigurations (const ModelData_ConfigurationManager& theManager);

    //! Walks the element and what it contains, as `ModelData_Model::Accept` does.
    //! A null element visits nothing.
    void Accept (ModelData_Model::ElementVisitor& theVisitor) const;

    ModelData_SceneGraphElementImpl* ElementImpl() const noexcept;

protected:
    //! Throws Base_Exception on a null element.
    ModelData_SceneGraphElementImpl* CheckedImpl() const;

    //! True when `theTarget` is `theFrom` or lies below it (each element is looked at once).
    static bool Reaches (const ModelData_SceneGraphElement& theFrom, const ModelData_SceneGraphElement& theTarget);
};

}

#endif
