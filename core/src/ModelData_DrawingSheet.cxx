/*
 * Keeps a named, ordered list of views in a private implementation object. Views are appended by
 * AddView and read either by index or through ViewIterator, which walks the same list from the
 * start. A null sheet reads as unnamed and empty, but adding a view to it throws.
 */
#include <movri/core/ModelData_DrawingSheet.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_DrawingView.hxx>

#include <vector>

namespace movri {

namespace {

class ModelData_DrawingSheetImpl : public Base_HandledObject
{
public:
    explicit ModelData_DrawingSheetImpl (const Base_UTF16String& theName) : myName (theName) {}

    Base_UTF16String                   myName;
    std::vector<ModelData_DrawingView> myViews;
};

}

// The iterator takes the sheet's implementation, not a copy of its views, and starts at index 0.
ModelData_DrawingSheet::ViewIterator::ViewIterator (const ModelData_DrawingSheet& theSheet)
    : mySheet (theSheet.Impl()), myIndex (0)
{
}

bool ModelData_DrawingSheet::ViewIterator::HasNext() const
{
    const auto* anImpl = static_cast<const ModelData_DrawingSheetImpl*> (mySheet.Get());
    // The size is read on each call, so a view appended during the iteration is still reached. A
    // null sheet has no next view.
    return anImpl && myIndex < anImpl->myViews.size();
}

ModelData_DrawingView ModelData_DrawingSheet::ViewIterator::Next()
{
    if (!HasNext()) {
        throw Base_Exception ("ModelData_DrawingSheet::ViewIterator: no more views");
    }
    // The post-increment returns the current view and then moves on: with two views, the calls
    // return indices 0 and 1, and a third call throws above.
    return static_cast<const ModelData_DrawingSheetImpl*> (mySheet.Get())->myViews[myIndex++];
}

// Makes a real sheet with an empty name, as opposed to a null one.
ModelData_DrawingSheet::ModelData_DrawingSheet (initialized) : Base_PublicObject (new ModelData_DrawingSheetImpl (Base_UTF16String())) {}

ModelData_DrawingSheet::ModelData_DrawingSheet (const Base_UTF16String& theName)
    : Base_PublicObject (new ModelData_DrawingSheetImpl (theName))
{
}

Base_UTF16String ModelData_DrawingSheet::Name() const
{
    const ModelData_DrawingSheetImpl* anImpl = Impl<ModelData_DrawingSheetImpl>();
    return anImpl ? anImpl->myName : Base_UTF16String();
}

void ModelData_DrawingSheet::AddView (const ModelData_DrawingView& theView)
{
    ModelData_DrawingSheetImpl* anImpl = Impl<ModelData_DrawingSheetImpl>();
    if (!anImpl) {
        throw Base_Exception ("ModelData_DrawingSheet: the sheet is null");
    }
    // Null views are skipped silently, so the views in the list are non-null when stored.
    if (!theView.IsNull()) {
        anImpl->myViews.push_back (theView);
    }
}

std::size_t ModelData_DrawingSheet::NumberOfViews() const
{
    const ModelData_DrawingSheetImpl* anImpl = Impl<ModelData_DrawingSheetImpl>();
    return anImpl ? anImpl->myViews.size() : 0;
}

ModelData_DrawingView ModelData_DrawingSheet::View (std::size_t theIndex) const
{
    // Covers the null sheet too: its count is 0, so every index throws before Impl is
    // dereferenced.
    if (theIndex >= NumberOfViews()) {
        throw Base_Exception ("ModelData_DrawingSheet::View: index out of range");
    }
    return Impl<ModelData_DrawingSheetImpl>()->myViews[theIndex];
}

}
