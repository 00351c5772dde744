/*
 * Wraps a plane for PMI use once its position is known to consist of finite numbers. The
 * constructor passes the plane through the check on its way into the implementation object, so a
 * refused plane ends in an exception with no object built.
 */
#include <movri/core/ModelData_PMIPlane.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_Plane.hxx>

#include <cmath>
#include <locale>
#include <sstream>

namespace movri {

namespace {

bool IsFinite (const gp_XYZ& theXYZ)
{
    return std::isfinite (theXYZ.X()) && std::isfinite (theXYZ.Y()) && std::isfinite (theXYZ.Z());
}

//! thePlane; refused when it cannot place anything: a coordinate of its
//! origin or of its axes is not finite.
const ModelData_Plane& Checked (const ModelData_Plane& thePlane)
{
    // A null plane has no position to read, so it passes unchecked and is stored as it is.
    if (thePlane.IsNull()) {
        return thePlane;
    }
    const gp_Ax3& aPosition = thePlane.ToOCC()->Position();
    // An origin of (0, 0, infinity), for example, fails the first test, so control goes on to
    // build the message and throw.
    if (IsFinite (aPosition.Location().XYZ()) && IsFinite (aPosition.Direction().XYZ())
        && IsFinite (aPosition.XDirection().XYZ())) {
        return thePlane;
    }
    // + 0.0 writes the -0 that OCCT's cross products leave as 0.
    const auto aWrite = [] (std::ostream& theStream, const gp_XYZ& theXYZ) -> std::ostream& {
        return theStream << "(" << theXYZ.X() + 0.0 << ", " << theXYZ.Y() + 0.0 << ", " << theXYZ.Z() + 0.0 << ")";
    };
    std::ostringstream aMessage;
    // The classic locale fixes the decimal point and adds no digit grouping, so the commas in the
    // message separate coordinates whatever the global locale is.
    aMessage.imbue (std::locale::classic());
    aMessage << "ModelData_PMIPlane: the plane through ";
    aWrite (aMessage, aPosition.Location().XYZ()) << " with normal ";
    aWrite (aMessage, aPosition.Direction().XYZ()) << " and x direction ";
    aWrite (aMessage, aPosition.XDirection().XYZ()) << " has a coordinate that is not a finite number";
    throw Base_Exception (aMessage.str());
}

class ModelData_PMIPlaneImpl : public Base_HandledObject
{
public:
    explicit ModelData_PMIPlaneImpl (const ModelData_Plane& thePlane) : myPlane (thePlane) {}
    ModelData_Plane myPlane;
};

}

ModelData_PMIPlane::ModelData_PMIPlane (const ModelData_Plane& thePlane)
    : Base_PublicObject (new ModelData_PMIPlaneImpl (Checked (thePlane)))
{}

ModelData_Plane ModelData_PMIPlane::Plane() const
{
    const ModelData_PMIPlaneImpl* anImpl = Impl<ModelData_PMIPlaneImpl>();
    return anImpl ? anImpl->myPlane : ModelData_Plane();
}

}
