#ifndef _ModelPrs_OCCInteractiveObjectBuilder_HeaderFile
#define _ModelPrs_OCCInteractiveObjectBuilder_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <AIS_InteractiveObject.hxx>
#include <gp_Pnt.hxx>

#include <string>

namespace movri {

class ModelData_Appearance;
class ModelPrs_Geometry;

namespace internal {

//! Builds the interactive object of one (geometry, appearance) pair: chooses a
//! builder by geometry kind and runs SetAppearance, Build and ApplyAttributes.
//! Called by the node-data manager outside its lock, on any building thread.
class MOVRIVIEW_EXPORT ModelPrs_OCCInteractiveObjectBuilder
{
public:
    //! The built object, or null when the kind builds nothing (null geometry,
    //! empty labels, a null X3D node, a measurement without a dimension).
    //! OCCT and core exceptions propagate.
    static Handle(AIS_InteractiveObject) Build (const ModelPrs_Geometry& theGeometry, const ModelData_Appearance& theAppearance);

    //! Third point of the plane in which a distance between theP1 and theP2 is drawn.
    static gp_Pnt DistancePlaneThirdPoint (const gp_Pnt& theP1, const gp_Pnt& theP2);

    //! Number format of a dimension's value text for a value in display units.
    static std::string ValueFormat (double theValue);
};

}
}

#endif
