/*
 * Wraps a Geom_Surface in the general geometry implementation; a null handle gives a null object.
 */
#include <movri/core/ModelData_Surface.hxx>

#include <movri/core/ModelData_GeometryImpl.hxx>

namespace movri {

ModelData_Surface::ModelData_Surface (const Handle(Geom_Surface)& theSurface)
{
    if (!theSurface.IsNull()) {
        SetImpl (new ModelData_GeometryImpl (theSurface));
    }
}

Handle(Geom_Surface) ModelData_Surface::ToOCC() const
{
    const ModelData_GeometryImpl* anImpl = Impl<ModelData_GeometryImpl>();
    // DownCast yields a null handle if the stored geometry is not a surface.
    return anImpl ? Handle(Geom_Surface)::DownCast (anImpl->Geometry()) : Handle(Geom_Surface)();
}

}
