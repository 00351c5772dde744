/*
 * Collects PMI items and saved views in two independent lists behind one handle. The adding
 * methods go through a common null check and then append, while the iterators copy a list at
 * construction and step through their copy. A table changed during a walk therefore does not
 * disturb it, and the walk does not see the change.
 */
#include <movri/core/ModelData_PMITable.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_HandledObject.hxx>

namespace movri {

namespace {

class ModelData_PMITableImpl : public Base_HandledObject
{
public:
    std::vector<ModelData_PMIData>      myItems;
    std::vector<ModelData_PMISavedView> myViews;
};

// Turns the pointer into a reference for the adding methods, so that they throw on a null table
// instead of losing the data; the counting methods skip it and report 0.
ModelData_PMITableImpl& ChangeTable (ModelData_PMITableImpl* theImpl)
{
    if (!theImpl) {
        throw Base_Exception ("ModelData_PMITable: the table is null");
    }
    return *theImpl;
}

}

ModelData_PMITable::PMIDataIterator::PMIDataIterator (const ModelData_PMITable& theTable)
    : myIndex (0)
{
    // For a null table the list stays empty.
    if (const ModelData_PMITableImpl* anImpl = theTable.Impl<ModelData_PMITableImpl>()) {
        myItems = anImpl->myItems;
    }
}

ModelData_PMIData ModelData_PMITable::PMIDataIterator::Next()
{
    if (!HasNext()) {
        throw Base_Exception ("ModelData_PMITable::PMIDataIterator: no more items");
    }
    // The index moves on after the item is picked, so the first call returns item 0.
    return myItems[myIndex++];
}

ModelData_PMITable::SavedViewIterator::SavedViewIterator (const ModelData_PMITable& theTable)
    : myIndex (0)
{
    if (const ModelData_PMITableImpl* anImpl = theTable.Impl<ModelData_PMITableImpl>()) {
        myViews = anImpl->myViews;
    }
}

ModelData_PMISavedView ModelData_PMITable::SavedViewIterator::Next()
{
    if (!HasNext()) {
        throw Base_Exception ("ModelData_PMITable::SavedViewIterator: no more saved views");
    }
    return myViews[myIndex++];
}

// Creates an implementation with empty lists, so the table is ready for adding, unlike a null one.
ModelData_PMITable::ModelData_PMITable (initialized)
    : Base_PublicObject (new ModelData_PMITableImpl())
{
}

void ModelData_PMITable::AddPMIData (const ModelData_PMIData& theData)
{
    ModelData_PMITableImpl& aTable = ChangeTable (Impl<ModelData_PMITableImpl>());
    // Null data is skipped silently, but only after the table itself has passed its check;
    // duplicates are kept.
    if (!theData.IsNull()) {
        aTable.myItems.push_back (theData);
    }
}

void ModelData_PMITable::AddSavedView (const ModelData_PMISavedView& theView)
{
    ModelData_PMITableImpl& aTable = ChangeTable (Impl<ModelData_PMITableImpl>());
    if (!theView.IsNull()) {
        aTable.myViews.push_back (theView);
    }
}

std::size_t ModelData_PMITable::NumberOfPMIData() const
{
    const ModelData_PMITableImpl* anImpl = Impl<ModelData_PMITableImpl>();
    return anImpl ? anImpl->myItems.size() : 0;
}

std::size_t ModelData_PMITable::NumberOfSavedViews() const
{
    const ModelData_PMITableImpl* anImpl = Impl<ModelData_PMITableImpl>();
    return anImpl ? anImpl->myViews.size() : 0;
}

}
