/*
 * Public handle that forwards the explosion value to its implementation object.
 */
#include <movri/ModelPrs_Exploder.hxx>

#include <movri/ModelPrs_ExploderImpl.hxx>

namespace movri {

ModelPrs_Exploder::ModelPrs_Exploder()
    : Base_PublicObject (new internal::ModelPrs_ExploderImpl())
{}

internal::ModelPrs_ExploderImpl* ModelPrs_Exploder::Impl() const noexcept
{
    return Base_PublicObject::Impl<internal::ModelPrs_ExploderImpl>();
}

void ModelPrs_Exploder::SetValue (double theValue)
{
    // A handle that has become null gets a new implementation, which has no root or owner yet.
    if (IsNull()) {
        SetImpl (new internal::ModelPrs_ExploderImpl());
    }
    Impl()->SetValue (theValue);
}

double ModelPrs_Exploder::Value() const
{
    return IsNull() ? 0.0 : Impl()->Value();
}

}
