#ifndef _ModelData_Model_HeaderFile
#define _ModelData_Model_HeaderFile

#include <movri/core/Base_PublicObject.hxx>

#include <cstddef>
#include <vector>

namespace movri {

class Base_UTF16String;
class ModelData_Assembly;
class ModelData_Instance;
class ModelData_Part;
class ModelData_SceneGraphElement;

//! A product model: an ordered list of root scene-graph elements (assemblies,
//! instances or parts). Elements may be shared, so one part can occur many
//! times under different instances.
//!
//! A default-constructed model is null; `ModelData_Model (initialized())` or the
//! name constructor makes a new empty one. Copies share the model. A model is
//! not locked: change it from one thread while nobody walks it.
class MOVRICORE_EXPORT ModelData_Model : public Base_PublicObject
{
public:
    //! Walks the scene graph. Enter operations return whether the walk descends
    //! into the element; a Leave follows only an Enter that returned true.
    class MOVRICORE_EXPORT ElementVisitor
    {
    public:
        virtual ~ElementVisitor();
        virtual void Visit      (const ModelData_Part&     thePart)     = 0;
        virtual bool VisitEnter (const ModelData_Instance& theInstance) = 0;
        virtual void VisitLeave (const ModelData_Instance& theInstance) = 0;
        virtual bool VisitEnter (const ModelData_Assembly& theAssembly) = 0;
        virtual void VisitLeave (const ModelData_Assembly& theAssembly) = 0;
    };

    //! An element visitor that does nothing and enters everything; override what you need.
    class MOVRICORE_EXPORT VoidElementVisitor : public ElementVisitor
    {
    public:
        void Visit      (const ModelData_Part&)     override {}
        bool VisitEnter (const ModelData_Instance&) override { return true; }
        void VisitLeave (const ModelData_Instance&) override {}
        bool VisitEnter (const ModelData_Assembly&) override { return true; }
        void VisitLeave (const ModelData_Assembly&) override {}
    };

    ModelData_Model() noexcept = default;
    explicit ModelData_Model (initialized);
    explicit ModelData_Model (const Base_UTF16String& theName);

    Base_UTF16String Name() const;
    void SetName (const Base_UTF16String& theName);

    //! Appends a root. A null element is ignored. Throws Base_Exception on a null model.
    void AddRoot (const ModelData_SceneGraphElement& theElement);
    std::size_t NumberOfRoots() const;
    //! The root at `theIndex` (0-based); throws Base_Exception when out of range.
    ModelData_SceneGraphElement Root (std::size_t theIndex) const;
    std::vector<ModelData_SceneGraphElement> Roots() const;
    //! Removes every root.
    void Clear();

    //! True for a null model and for a model without roots.
    bool IsEmpty() const;

    //! Walks every root in order, depth first; every occurrence of a shared
    //! element is visited again. The graph never holds a cycle (assemblies and
    //! instances refuse one); the walk checks again and throws Base_Exception.
    void Accept (ElementVisitor& theVisitor) const;
};

}

#endif
