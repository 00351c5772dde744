#ifndef _ModelData_PMIPlane_HeaderFile
#define _ModelData_PMIPlane_HeaderFile

#include <movri/core/Base_PublicObject.hxx>

namespace movri {

class ModelData_Plane;

//! The plane a PMI graphical element lies on. Null by default; its plane may be null too.
class MOVRICORE_EXPORT ModelData_PMIPlane : public Base_PublicObject
{
public:
    ModelData_PMIPlane() noexcept = default;
    //! Throws Base_Exception, naming the values, for a plane whose origin or
    //! axes have a coordinate that is not finite.
    explicit ModelData_PMIPlane (const ModelData_Plane& thePlane);

    //! Null for a null PMI plane or one made without plane.
    ModelData_Plane Plane() const;
};

}

#endif
