/*
 * Keeps the name, appearance and configurations of an element as by-value members, each read
 * through a const reference and replaced whole by its setter. Derived classes supply only the
 * run-time kind, through TypeId. The setters neither validate the new value nor notify anyone.
 */
#ifndef _ModelData_SceneGraphElementImpl_HeaderFile
#define _ModelData_SceneGraphElementImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_ConfigurationManager.hxx>
#include <movri/core/ModelData_TypeId.hxx>

namespace movri {

//! Implementation base of every scene-graph element: name, appearance and configurations.
class MOVRICORE_EXPORT ModelData_SceneGraphElementImpl : public Base_HandledObject
{
public:
    explicit ModelData_SceneGraphElementImpl (const Base_UTF16String& theName) : myName (theName) {}
    ~ModelData_SceneGraphElementImpl() override;

    // Must not be called from this class's constructor or destructor: the derived override is not
    // active then, and the call would reach a pure virtual function.
    virtual ModelData_TypeId TypeId() const = 0;

    const Base_UTF16String& Name() const { return myName; }
    void SetName (const Base_UTF16String& theName) { myName = theName; }

    const ModelData_Appearance& Appearance() const { return myAppearance; }
    void SetAppearance (const ModelData_Appearance& theAppearance) { myAppearance = theAppearance; }

    const ModelData_ConfigurationManager& Configurations() const { return myConfigurations; }
    void SetConfigurations (const ModelData_ConfigurationManager& theManager) { myConfigurations = theManager; }

private:
    Base_UTF16String               myName;
    ModelData_Appearance           myAppearance;
    ModelData_ConfigurationManager myConfigurations;
};

}

#endif
