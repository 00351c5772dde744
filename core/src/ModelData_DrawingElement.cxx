/*
 * Provides the base of the drawing elements: access to one implementation class shared by the
 * kinds, the type id, the layer and visitor dispatch. A kind is told by the id stored in the
 * implementation rather than by C++ virtual types. ElementImpl gives reading methods a pointer
 * that may be null, and CheckedImpl gives writing methods one that is not.
 */
#include <movri/core/ModelData_DrawingElement.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingAngularDimension.hxx>
#include <movri/core/ModelData_DrawingArcLengthDimension.hxx>
#include <movri/core/ModelData_DrawingContour.hxx>
#include <movri/core/ModelData_DrawingCurveSet.hxx>
#include <movri/core/ModelData_DrawingDatum.hxx>
#include <movri/core/ModelData_DrawingDiametricDimension.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>
#include <movri/core/ModelData_DrawingElementVisitor.hxx>
#include <movri/core/ModelData_DrawingFeatureControlFrame.hxx>
#include <movri/core/ModelData_DrawingHatch.hxx>
#include <movri/core/ModelData_DrawingLeader.hxx>
#include <movri/core/ModelData_DrawingLinearDimension.hxx>
#include <movri/core/ModelData_DrawingPiecewiseContour.hxx>
#include <movri/core/ModelData_DrawingPointSet.hxx>
#include <movri/core/ModelData_DrawingRadialDimension.hxx>
#include <movri/core/ModelData_DrawingSurfaceFinish.hxx>
#include <movri/core/ModelData_DrawingTable.hxx>
#include <movri/core/ModelData_DrawingText.hxx>

namespace movri {

namespace {

// Kind fixes both the id to compare and, through the static type of the cast, which Visit overload
// is called. Returns whether the visit took place.
template <typename Kind>
bool visitIf (const ModelData_DrawingElement& theElement, ModelData_TypeId theType,
              ModelData_DrawingElementVisitor& theVisitor)
{
    if (theType != Kind::GetTypeId()) {
        return false;
    }
    theVisitor.Visit (static_cast<const Kind&> (theElement));
    return true;
}

}

// Destroying the implementation also destroys the elements nested in it, such as a hatch's
// contours or a dimension's text.
ModelData_DrawingElementImpl::~ModelData_DrawingElementImpl() = default;

ModelData_DrawingElement::ModelData_DrawingElement (ModelData_DrawingElementImpl* theImpl) noexcept
    : Base_PublicObject (theImpl)
{
}

// The derived constructors pass their own GetTypeId here, which makes later casts and visits find
// the right kind.
ModelData_DrawingElement::ModelData_DrawingElement (ModelData_TypeId theType)
    : Base_PublicObject (new ModelData_DrawingElementImpl (theType))
{
}

ModelData_DrawingElementImpl* ModelData_DrawingElement::ElementImpl() const noexcept
{
    // The cast is unchecked, so an element must never be given an implementation of another class.
    return static_cast<ModelData_DrawingElementImpl*> (Impl());
}

// Const, yet it returns a mutable implementation, since the constness covers the handle object and
// not the data behind it.
ModelData_DrawingElementImpl* ModelData_DrawingElement::CheckedImpl() const
{
    ModelData_DrawingElementImpl* anImpl = ElementImpl();
    if (!anImpl) {
        throw Base_Exception ("ModelData_DrawingElement: the element is null");
    }
    return anImpl;
}

ModelData_TypeId ModelData_DrawingElement::TypeId() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    // 0 is reserved for null elements, as real ids are addresses of statics.
    return anImpl ? anImpl->myType : 0;
}

ModelData_DrawingLayer ModelData_DrawingElement::Layer() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myLayer : ModelData_DrawingLayer();
}

void ModelData_DrawingElement::SetLayer (const ModelData_DrawingLayer& theLayer)
{
    CheckedImpl()->myLayer = theLayer;
}

void ModelData_DrawingElement::Accept (ModelData_DrawingElementVisitor& theVisitor) const
{
    // The first matching kind ends the chain below, so at most one Visit is made. The ids differ,
    // so the order does not affect which one. A null element or an unlisted kind is passed over
    // without an error, so a new kind needs its own entry here.
    const ModelData_TypeId aType = TypeId();
    if (aType == 0) {
        return;
    }
    // In the visitor's slot order.
    visitIf<ModelData_DrawingText> (*this, aType, theVisitor)
        || visitIf<ModelData_DrawingTable> (*this, aType, theVisitor)
        || visitIf<ModelData_DrawingSurfaceFinish> (*this, aType, theVisitor)
        || visitIf<ModelData_DrawingRadialDimension> (*this, aType, theVisitor)
        || visitIf<ModelData_DrawingPointSet> (*this, aType, theVisitor)
        || visitIf<ModelData_DrawingPiecewiseContour> (*this, aType, theVisitor)
        || visitIf<ModelData_DrawingLinearDimension> (*this, aType, theVisitor)
        || visitIf<ModelData_DrawingLeader> (*this, aType, theVisitor)
        || visitIf<ModelData_DrawingHatch> (*this, aType, theVisitor)
        || visitIf<ModelData_DrawingFeatureControlFrame> (*this, aType, theVisitor)
        || visitIf<ModelData_DrawingDiametricDimension> (*this, aType, theVisitor)
        || visitIf<ModelData_DrawingDatum> (*this, aType, theVisitor)
        || visitIf<ModelData_DrawingCurveSet> (*this, aType, theVisitor)
        || visitIf<ModelData_DrawingContour> (*this, aType, theVisitor)
        || visitIf<ModelData_DrawingArcLengthDimension> (*this, aType, theVisitor)
        || visitIf<ModelData_DrawingAngularDimension> (*this, aType, theVisitor);
}

}
