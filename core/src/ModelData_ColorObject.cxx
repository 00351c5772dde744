/*
 * Wraps a colour in a shared handle type. Only finite colours are accepted, and a null handle
 * reads as the default colour.
 */
#include <movri/core/ModelData_ColorObject.hxx>

#include "ModelData_ColorObjectImpl.hxx"

namespace movri {

ModelData_ColorObject::ModelData_ColorObject (const ModelData_Color& theColor)
{
    theColor.CheckFinite ("ModelData_ColorObject");
    SetImpl (new ModelData_ColorObjectImpl (theColor));
}

ModelData_Color ModelData_ColorObject::Value() const noexcept
{
    const ModelData_ColorObjectImpl* anImpl = Impl<ModelData_ColorObjectImpl>();
    return anImpl ? anImpl->myColor : ModelData_Color();
}

bool ModelData_ColorObject::operator== (const ModelData_ColorObject& theOther) const noexcept
{
    // A null object equals only another null one, even though its Value() matches that of an
    // object holding the default colour.
    if (IsNull() || theOther.IsNull()) {
        return IsNull() && theOther.IsNull();
    }
    return Value() == theOther.Value();
}

}
