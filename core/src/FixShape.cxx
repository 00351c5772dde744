/*
 * Repairs a shape with OCCT's ShapeFix_Shape, one tolerance serving as both working precision and
 * upper limit; a null input or null result gives back the shape passed in.
 */
#include <movri/core/FixShape.hxx>

#include <ShapeFix_Shape.hxx>

namespace movri {
namespace internal {

ModelData_Shape FixShape (const ModelData_Shape& theShape, double theTolerance)
{
    if (theShape.IsNull() || theShape.ToOCC().IsNull()) {
        return theShape;
    }
    Handle(ShapeFix_Shape) aFix = new ShapeFix_Shape (theShape.ToOCC());
    aFix->SetPrecision (theTolerance);
    aFix->SetMaxTolerance (theTolerance);
    aFix->Perform();
    const TopoDS_Shape aResult = aFix->Shape();
    return aResult.IsNull() ? theShape : ModelData_Shape (aResult);
}

}
}
