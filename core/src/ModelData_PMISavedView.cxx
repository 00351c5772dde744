/*
 * Holds a named, ordered list of graphical elements behind a handle. Elements are appended to the
 * shared implementation object, while an iterator copies the list when it is made and walks that
 * copy, so later additions do not reach it. Reading a null view gives empty results, but adding to
 * one throws.
 */
#include <movri/core/ModelData_PMISavedView.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_HandledObject.hxx>

namespace movri {

namespace {

class ModelData_PMISavedViewImpl : public Base_HandledObject
{
public:
    explicit ModelData_PMISavedViewImpl (const Base_UTF16String& theName) : myName (theName) {}

    Base_UTF16String                           myName;
    std::vector<ModelData_PMIGraphicalElement> myElements;
};

}

ModelData_PMISavedView::GraphicalElementIterator::GraphicalElementIterator (const ModelData_PMISavedView& theView)
    : myIndex (0)
{
    if (const ModelData_PMISavedViewImpl* anImpl = theView.Impl<ModelData_PMISavedViewImpl>()) {
        myElements = anImpl->myElements;
    }
}

ModelData_PMIGraphicalElement ModelData_PMISavedView::GraphicalElementIterator::Next()
{
    if (!HasNext()) {
        // Callers test HasNext first; running past the end is an exception, not a null element.
        throw Base_Exception ("ModelData_PMISavedView::GraphicalElementIterator: no more elements");
    }
    return myElements[myIndex++];
}

ModelData_PMISavedView::ModelData_PMISavedView (const Base_UTF16String& theName)
    : Base_PublicObject (new ModelData_PMISavedViewImpl (theName))
{
}

Base_UTF16String ModelData_PMISavedView::Name() const
{
    const ModelData_PMISavedViewImpl* anImpl = Impl<ModelData_PMISavedViewImpl>();
    return anImpl ? anImpl->myName : Base_UTF16String();
}

void ModelData_PMISavedView::AddGraphicalElement (const ModelData_PMIGraphicalElement& theElement)
{
    ModelData_PMISavedViewImpl* anImpl = Impl<ModelData_PMISavedViewImpl>();
    // Tested before the element, so a null view throws even when the element is null too.
    if (!anImpl) {
        throw Base_Exception ("ModelData_PMISavedView: the view is null");
    }
    // Null elements are dropped without an error, while a repeated element is stored and counted
    // again.
    if (!theElement.IsNull()) {
        anImpl->myElements.push_back (theElement);
    }
}

std::size_t ModelData_PMISavedView::NumberOfGraphicalElements() const
{
    const ModelData_PMISavedViewImpl* anImpl = Impl<ModelData_PMISavedViewImpl>();
    return anImpl ? anImpl->myElements.size() : 0;
}

}
