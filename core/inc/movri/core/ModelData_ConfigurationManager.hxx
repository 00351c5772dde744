#ifndef _ModelData_ConfigurationManager_HeaderFile
#define _ModelData_ConfigurationManager_HeaderFile

#include <movri/core/Base_PublicObject.hxx>

#include <cstddef>

namespace movri {

class Base_UTF16String;
class ModelData_SceneGraphElement;

//! The alternative configurations (variants) of a scene-graph element, each a
//! named element of its own, in the order added. A null manager has none.
class MOVRICORE_EXPORT ModelData_ConfigurationManager : public Base_PublicObject
{
public:
    //! Iterates the configurations in order.
    class MOVRICORE_EXPORT ConfigurationIterator
    {
    public:
        explicit ConfigurationIterator (const ModelData_ConfigurationManager& theManager);
        bool HasNext() const;
        //! The next configuration; throws Base_Exception past the end.
        ModelData_SceneGraphElement Next();
        //! The name of the configuration that the last `Next` returned.
        Base_UTF16String Name() const;

    private:
        Base_Handle myManager;
        std::size_t myIndex;
    };

    ModelData_ConfigurationManager() noexcept = default;
    explicit ModelData_ConfigurationManager (initialized);

    //! Appends a configuration; a null element is ignored. Throws Base_Exception on a null manager.
    void AddConfiguration (const ModelData_SceneGraphElement& theElement, const Base_UTF16String& theName);
    std::size_t NumberOfConfigurations() const;
    bool IsEmpty() const { return NumberOfConfigurations() == 0; }
};

}

#endif
