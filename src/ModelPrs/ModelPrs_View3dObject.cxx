/*
 * Wraps an interactive object of the 3D viewer in a handle and gives access to its local
 * transformation and appearance. The public methods that read or change the object go through
 * Checked, which throws on a null handle, while the impl's own selection and translation helpers
 * skip a null object quietly. The impl remembers the transformation found at wrapping time, and
 * SetTranslation works from that base.
 */
#include <movri/ModelPrs_View3dObject.hxx>

#include <movri/ModelPrs_AppearanceHelper.hxx>
#include <movri/ModelPrs_View3dObjectImpl.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <TopLoc_Datum3D.hxx>

namespace movri {

using internal::ModelPrs_View3dObjectImpl;

namespace {

// Covers two kinds of null: a handle without an impl, and an impl around a null object. theWhat
// names the calling method in the exception text.
ModelPrs_View3dObjectImpl& Checked (ModelPrs_View3dObjectImpl* theImpl, const char* theWhat)
{
    if (theImpl == nullptr || theImpl->Object().IsNull()) {
        throw Base_Exception (std::string ("ModelPrs_View3dObject::") + theWhat + ": the handle is null");
    }
    return *theImpl;
}

}

ModelPrs_View3dObject::ModelPrs_View3dObject (const opencascade::handle<AIS_InteractiveObject>& theObject)
    : Base_PublicObject (new ModelPrs_View3dObjectImpl (theObject))
{}

void ModelPrs_View3dObject::Nullify()
{
    Base_PublicObject::Nullify();
}

// Agrees with Checked on what is null, so a handle for which this returns false passes that test.
bool ModelPrs_View3dObject::IsNull() const
{
    return Impl() == nullptr || Impl()->Object().IsNull();
}

// Compares the wrapped objects, not the impls, so two handles made separately over one object are
// the same. A handle without an impl is the same as nothing, itself included.
bool ModelPrs_View3dObject::IsSame (const ModelPrs_View3dObject& theOther) const
{
    return Impl() != nullptr && theOther.Impl() != nullptr && Impl()->Object() == theOther.Impl()->Object();
}

ModelData_Transformation ModelPrs_View3dObject::LocalTransformation() const
{
    return ModelData_Transformation (Checked (Impl(), "LocalTransformation").Object()->LocalTransformation());
}

void ModelPrs_View3dObject::SetLocalTransformation (const ModelData_Transformation& theTransformation)
{
    Checked (Impl(), "SetLocalTransformation").Object()->SetLocalTransformation (theTransformation.ToOCC());
}

void ModelPrs_View3dObject::SetAppearance (const ModelData_Appearance& theAppearance)
{
    Checked (Impl(), "SetAppearance").SetAppearance (theAppearance, -1);
}

internal::ModelPrs_View3dObjectImpl* ModelPrs_View3dObject::Impl() const
{
    return Base_PublicObject::Impl<ModelPrs_View3dObjectImpl>();
}

namespace internal {

ModelPrs_View3dObjectImpl::ModelPrs_View3dObjectImpl (const Handle(AIS_InteractiveObject)& theObject)
    : myObject (theObject)
{
    if (!myObject.IsNull()) {
        // An object without a transformation is given the identity, which is what a default
        // gp_Trsf holds, before the base is read.
        if (!myObject->HasTransformation()) {
            myObject->SetLocalTransformation (gp_Trsf());
        }
        // Captured once. Later calls to SetLocalTransformation do not move this base.
        myInitialTransformation = myObject->LocalTransformation();
    }
}

ModelPrs_View3dObjectImpl::~ModelPrs_View3dObjectImpl() = default;

void ModelPrs_View3dObjectImpl::SetAppearance (const ModelData_Appearance& theAppearance, int theIndex)
{
    ModelPrs_AppearanceHelper::UpdateAppearance (myObject, theAppearance, theIndex, true);
}

void ModelPrs_View3dObjectImpl::AddSelectionMode (int theMode)
{
    // Primitives are computed only if the object has no selection for this mode yet, so repeated
    // calls do not redo the work.
    if (!myObject.IsNull() && myObject->Selection (theMode).IsNull()) {
        myObject->RecomputePrimitives (theMode);
    }
}

// Places the object at an offset from its initial position, not from its current one. With an
// initial translation of (10, 0, 0), offsets of (5, 0, 0) and then (7, 0, 0) give x = 15 and then
// 17, not 22.
void ModelPrs_View3dObjectImpl::SetTranslation (const gp_Vec& theOffset)
{
    if (myObject.IsNull()) {
        return;
    }
    // Copying the initial transformation keeps its rotation and scale; only the translation part
    // is replaced. Whatever was set on the object since then is overwritten.
    gp_Trsf aTrsf = myInitialTransformation;
    aTrsf.SetTranslationPart (myInitialTransformation.TranslationPart() + theOffset.XYZ());
    myObject->SetLocalTransformation (new TopLoc_Datum3D (aTrsf));
}

}
}
