/*
 * Holds a named, ordered list of drawing elements and an optional appearance for each. Elements
 * live in a vector, and appearances in a map keyed by the address of the element's implementation,
 * so handles to one implementation find the same entry. AddElement and SetElementAppearance put
 * into the map only elements that are in the vector. On a null view, changes and Element throw,
 * while the other reads return defaults and Accept does nothing.
 */
#include <movri/core/ModelData_DrawingView.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_DrawingElement.hxx>

#include <unordered_map>
#include <vector>

namespace movri {

namespace {

class ModelData_DrawingViewImpl : public Base_HandledObject
{
public:
    explicit ModelData_DrawingViewImpl (const Base_UTF16String& theName) : myName (theName) {}

    Base_UTF16String                                      myName;
    std::vector<ModelData_DrawingElement>                 myElements;
    // An element without an entry here reads back as a default-constructed appearance. Keys are
    // compared as addresses, not by the content of the elements.
    std::unordered_map<const void*, ModelData_Appearance> myAppearances;
};

// Gives the changing methods a non-null implementation or throws, so they can use the result
// without another test.
ModelData_DrawingViewImpl* checkedImpl (const ModelData_DrawingView& theView)
{
    ModelData_DrawingViewImpl* anImpl = theView.Impl<ModelData_DrawingViewImpl>();
    if (!anImpl) {
        throw Base_Exception ("ModelData_DrawingView: the view is null");
    }
    return anImpl;
}

}

ModelData_DrawingView::ModelData_DrawingView (initialized) : Base_PublicObject (new ModelData_DrawingViewImpl (Base_UTF16String())) {}

ModelData_DrawingView::ModelData_DrawingView (const Base_UTF16String& theName)
    : Base_PublicObject (new ModelData_DrawingViewImpl (theName))
{
}

Base_UTF16String ModelData_DrawingView::Name() const
{
    const ModelData_DrawingViewImpl* anImpl = Impl<ModelData_DrawingViewImpl>();
    return anImpl ? anImpl->myName : Base_UTF16String();
}

void ModelData_DrawingView::AddElement (const ModelData_DrawingElement& theElement, const ModelData_Appearance& theAppearance)
{
    // Checked before the element, so a null view throws even when the element is null and would be
    // skipped.
    ModelData_DrawingViewImpl* anImpl = checkedImpl (*this);
    if (theElement.IsNull()) {
        return;
    }
    // Duplicates are not filtered: adding one element twice makes two list entries, but both share
    // one map entry.
    anImpl->myElements.push_back (theElement);
    // A null appearance leaves the map alone, so adding an element again without one keeps the
    // appearance it had.
    if (!theAppearance.IsNull()) {
        anImpl->myAppearances[theElement.Impl()] = theAppearance;
    }
}

void ModelData_DrawingView::AddElement (const ModelData_DrawingElement& theElement)
{
    AddElement (theElement, ModelData_Appearance());
}

std::size_t ModelData_DrawingView::NumberOfElements() const
{
    const ModelData_DrawingViewImpl* anImpl = Impl<ModelData_DrawingViewImpl>();
    return anImpl ? anImpl->myElements.size() : 0;
}

ModelData_DrawingElement ModelData_DrawingView::Element (std::size_t theIndex) const
{
    // A null view has 0 elements, so it throws here and Impl is not dereferenced below.
    if (theIndex >= NumberOfElements()) {
        throw Base_Exception ("ModelData_DrawingView::Element: index out of range");
    }
    return Impl<ModelData_DrawingViewImpl>()->myElements[theIndex];
}

ModelData_Appearance ModelData_DrawingView::ElementAppearance (const ModelData_DrawingElement& theElement) const
{
    const ModelData_DrawingViewImpl* anImpl = Impl<ModelData_DrawingViewImpl>();
    if (!anImpl || theElement.IsNull()) {
        return ModelData_Appearance();
    }
    // find leaves the map unchanged for an unknown element, whereas operator[] would insert an
    // entry and cannot be used on a const map.
    const auto anIt = anImpl->myAppearances.find (theElement.Impl());
    return anIt != anImpl->myAppearances.end() ? anIt->second : ModelData_Appearance();
}

// Replaces or clears the appearance of an element already in the view. Membership is found by a
// linear search with IsSame, so the cost grows with the number of elements. An element not in the
// view is ignored without an exception, which keeps stray keys out of the map.
void ModelData_DrawingView::SetElementAppearance (const ModelData_DrawingElement& theElement,
                                                  const ModelData_Appearance&     theAppearance)
{
    ModelData_DrawingViewImpl* anImpl = checkedImpl (*this);
    bool aFound = false;
    for (const ModelData_DrawingElement& anElement : anImpl->myElements) {
        if (anElement.IsSame (theElement)) {
            aFound = true;
            break;
        }
    }
    if (!aFound) {
        return;
    }
    // A null appearance clears the entry; erasing a key that is not there has no effect.
    if (theAppearance.IsNull()) {
        anImpl->myAppearances.erase (theElement.Impl());
    } else {
        anImpl->myAppearances[theElement.Impl()] = theAppearance;
    }
}

void ModelData_DrawingView::Accept (ModelData_DrawingElementVisitor& theVisitor) const
{
    const ModelData_DrawingViewImpl* anImpl = Impl<ModelData_DrawingViewImpl>();
    if (!anImpl) {
        return;
    }
    // Iterates over a copy because a visitor may add elements to this view, which could reallocate
    // myElements and invalidate the loop's iterators. Elements added during the visit are not
    // visited in this pass.
    const std::vector<ModelData_DrawingElement> anElements = anImpl->myElements;
    for (const ModelData_DrawingElement& anElement : anElements) {
        anElement.Accept (theVisitor);
    }
}

}
