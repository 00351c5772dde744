/*
 * Pairs a name with one graphical element of an annotation. Both live in ModelData_PMIDataImpl; on
 * a null item the getters return an empty name and a default element, and the setter throws.
 */
#include <movri/core/ModelData_PMIData.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>

namespace movri {

namespace {

class ModelData_PMIDataImpl : public Base_HandledObject
{
public:
    ModelData_PMIDataImpl (const ModelData_PMIGraphicalElement& theElement, const Base_UTF16String& theName)
        : myName (theName), myElement (theElement)
    {}

    Base_UTF16String              myName;
    ModelData_PMIGraphicalElement myElement;
};

}

// The element is stored as given, without a null check.
ModelData_PMIData::ModelData_PMIData (const ModelData_PMIGraphicalElement& theElement, const Base_UTF16String& theName)
    : Base_PublicObject (new ModelData_PMIDataImpl (theElement, theName))
{
}

Base_UTF16String ModelData_PMIData::Name() const
{
    const ModelData_PMIDataImpl* anImpl = Impl<ModelData_PMIDataImpl>();
    return anImpl ? anImpl->myName : Base_UTF16String();
}

ModelData_PMIGraphicalElement ModelData_PMIData::GraphicalElement() const
{
    const ModelData_PMIDataImpl* anImpl = Impl<ModelData_PMIDataImpl>();
    return anImpl ? anImpl->myElement : ModelData_PMIGraphicalElement();
}

// Throws on a null item, since there is nowhere to keep the element and ignoring the call would
// lose it silently. The name is left unchanged.
void ModelData_PMIData::SetGraphicalElement (const ModelData_PMIGraphicalElement& theElement)
{
    ModelData_PMIDataImpl* anImpl = Impl<ModelData_PMIDataImpl>();
    if (!anImpl) {
        throw Base_Exception ("ModelData_PMIData: the item is null");
    }
    anImpl->myElement = theElement;
}

}
