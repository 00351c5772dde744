/*
 * Keeps a layer's name and visibility in a private implementation object, which the public class
 * reaches through Impl. The name is given at construction, while the visibility can be changed
 * later. The getters accept a null layer and answer with an empty name and visible; SetVisible
 * throws, since it has nothing to write to.
 */
#include <movri/core/ModelData_DrawingLayer.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/Base_UTF16String.hxx>

namespace movri {

namespace {

class ModelData_DrawingLayerImpl : public Base_HandledObject
{
public:
    ModelData_DrawingLayerImpl (const Base_UTF16String& theName, bool theIsVisible)
        : myName (theName), myIsVisible (theIsVisible) {}

    Base_UTF16String myName;
    bool             myIsVisible;
};

}

ModelData_DrawingLayer::ModelData_DrawingLayer (const Base_UTF16String& theName, bool theIsVisible)
    : Base_PublicObject (new ModelData_DrawingLayerImpl (theName, theIsVisible))
{
}

Base_UTF16String ModelData_DrawingLayer::Name() const
{
    const ModelData_DrawingLayerImpl* anImpl = Impl<ModelData_DrawingLayerImpl>();
    return anImpl ? anImpl->myName : Base_UTF16String();
}

bool ModelData_DrawingLayer::IsVisible() const
{
    const ModelData_DrawingLayerImpl* anImpl = Impl<ModelData_DrawingLayerImpl>();
    // A null layer counts as visible, so false comes only from an existing layer whose flag is
    // off.
    return !anImpl || anImpl->myIsVisible;
}

void ModelData_DrawingLayer::SetVisible (bool theIsVisible)
{
    ModelData_DrawingLayerImpl* anImpl = Impl<ModelData_DrawingLayerImpl>();
    if (!anImpl) {
        throw Base_Exception ("ModelData_DrawingLayer: the layer is null");
    }
    anImpl->myIsVisible = theIsVisible;
}

}
