#ifndef _ModelData_Assembly_HeaderFile
#define _ModelData_Assembly_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_SceneGraphElement.hxx>

#include <cstddef>

namespace movri {

class ModelData_Instance;
class ModelData_Transformation;

//! A scene-graph element that groups instances, in the order added.
//! Null by default; the tag or name constructor makes a new, empty assembly.
class MOVRICORE_EXPORT ModelData_Assembly : public ModelData_SceneGraphElement
{
public:
    ModelData_Assembly() noexcept = default;
    explicit ModelData_Assembly (initialized);
    explicit ModelData_Assembly (const Base_UTF16String& theName);

    static ModelData_TypeId GetTypeId();
    //! The element as an assembly; null when it is null or of another kind.
    static ModelData_Assembly Cast (const ModelData_SceneGraphElement& theElement);

    //! Adds a new instance of the element without transformation and returns it.
    //! Throws Base_Exception on a null assembly, a null element, or an element
    //! that contains this assembly (the graph never holds a cycle).
    ModelData_Instance AddInstance (const ModelData_SceneGraphElement& theElement,
                                    const Base_UTF16String&           theName = Base_UTF16String());
    //! Adds a new instance of the element placed by the transformation and returns it.
    ModelData_Instance AddInstance (const ModelData_SceneGraphElement& theElement,
                                    const ModelData_Transformation&    theTransformation,
                                    const Base_UTF16String&           theName = Base_UTF16String());
    //! Adds an existing instance (shared, not copied). Throws Base_Exception when
    //! either is null or the instance contains this assembly.
    void AddInstance (const ModelData_Instance& theInstance);

    std::size_t NumberOfInstances() const;
    //! The instance at `theIndex` (0-based); throws Base_Exception when out of range.
    ModelData_Instance Instance (std::size_t theIndex) const;
    //! Removes every instance.
    void RemoveInstances();
};

}

#endif
