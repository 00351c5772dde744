#ifndef _ModelData_PMISavedView_HeaderFile
#define _ModelData_PMISavedView_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>

#include <cstddef>
#include <vector>

namespace movri {

//! A named view of a PMI table: the graphical elements shown in it, in order.
//! Null by default; copies share the view.
class MOVRICORE_EXPORT ModelData_PMISavedView : public Base_PublicObject
{
public:
    //! Iterates the graphical elements in order (those of the view when the
    //! iterator was made).
    class MOVRICORE_EXPORT GraphicalElementIterator
    {
    public:
        explicit GraphicalElementIterator (const ModelData_PMISavedView& theView);
        bool HasNext() const noexcept { return myIndex < myElements.size(); }
        //! Throws Base_Exception past the end.
        ModelData_PMIGraphicalElement Next();

    private:
        std::vector<ModelData_PMIGraphicalElement> myElements;
        std::size_t                                myIndex;
    };

    ModelData_PMISavedView() noexcept = default;
    //! A new view without elements.
    explicit ModelData_PMISavedView (const Base_UTF16String& theName);

    //! Empty for a null view.
    Base_UTF16String Name() const;
    //! Appends an element; a null one is ignored. Throws Base_Exception on a null view.
    void AddGraphicalElement (const ModelData_PMIGraphicalElement& theElement);
    std::size_t NumberOfGraphicalElements() const;
};

}

#endif
