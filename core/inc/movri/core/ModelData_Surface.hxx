#ifndef _ModelData_Surface_HeaderFile
#define _ModelData_Surface_HeaderFile

#include <movri/core/Base_PublicObject.hxx>

#include <Geom_Surface.hxx>

namespace movri {

//! A surface, a shared handle over Geom_Surface. Null by default.
class MOVRICORE_EXPORT ModelData_Surface : public Base_PublicObject
{
public:
    ModelData_Surface() = default;
    explicit ModelData_Surface (const Handle(Geom_Surface)& theSurface);

    //! The OCCT surface; null for a null handle.
    Handle(Geom_Surface) ToOCC() const;
};

}

#endif
