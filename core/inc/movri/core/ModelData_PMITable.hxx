#ifndef _ModelData_PMITable_HeaderFile
#define _ModelData_PMITable_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_PMIData.hxx>
#include <movri/core/ModelData_PMISavedView.hxx>

#include <cstddef>
#include <vector>

namespace movri {

//! The PMI of a part: its PMI items and its saved views, each in order.
//! Null by default; copies share the table.
class MOVRICORE_EXPORT ModelData_PMITable : public Base_PublicObject
{
public:
    //! Iterates the PMI items in order (those of the table when the iterator was made).
    class MOVRICORE_EXPORT PMIDataIterator
    {
    public:
        explicit PMIDataIterator (const ModelData_PMITable& theTable);
        bool HasNext() const noexcept { return myIndex < myItems.size(); }
        //! Throws Base_Exception past the end.
        ModelData_PMIData Next();

    private:
        std::vector<ModelData_PMIData> myItems;
        std::size_t                    myIndex;
    };

    //! Iterates the saved views in order (those of the table when the iterator was made).
    class MOVRICORE_EXPORT SavedViewIterator
    {
    public:
        explicit SavedViewIterator (const ModelData_PMITable& theTable);
        bool HasNext() const noexcept { return myIndex < myViews.size(); }
        //! Throws Base_Exception past the end.
        ModelData_PMISavedView Next();

    private:
        std::vector<ModelData_PMISavedView> myViews;
        std::size_t                         myIndex;
    };

    ModelData_PMITable() noexcept = default;
    //! A new, empty table.
    explicit ModelData_PMITable (initialized);

    //! Appends an item; a null one is ignored. Throws Base_Exception on a null table.
    void AddPMIData (const ModelData_PMIData& theData);
    //! Appends a saved view; a null one is ignored. Throws Base_Exception on a null table.
    void AddSavedView (const ModelData_PMISavedView& theView);

    std::size_t NumberOfPMIData() const;
    std::size_t NumberOfSavedViews() const;
};

}

#endif
