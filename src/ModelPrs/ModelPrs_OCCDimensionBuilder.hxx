#ifndef _ModelPrs_OCCDimensionBuilder_HeaderFile
#define _ModelPrs_OCCDimensionBuilder_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <PrsDim_Dimension.hxx>
#include <Prs3d_Drawer.hxx>
#include <gp_Pnt.hxx>

#include <string>

namespace movri {

class ModelData_Appearance;
class ModelPrs_Measurement;

namespace internal {

//! Turns a measurement into an OCCT dimension of the matching kind and sets
//! its look (colours, font, units, value format, fly-out, sizes). OCCT
//! computes and prints the value itself.
class MOVRIVIEW_EXPORT ModelPrs_OCCDimensionBuilder
{
public:
    //! The dimension, or null for a null measurement, a type outside 0 to 4 or
    //! a distance between two coincident points (which spans no plane).
    static Handle(PrsDim_Dimension) Build (const ModelPrs_Measurement& theMeasurement);

    static void ApplyAttributes (const Handle(PrsDim_Dimension)& theDimension,
                                 const Handle(Prs3d_Drawer)&     theDrawer,
                                 const ModelData_Appearance&     theAppearance,
                                 const ModelPrs_Measurement&     theMeasurement);

    //! Third point of the plane of a distance from theP1 to theP2.
    static gp_Pnt ThirdPoint (const gp_Pnt& theP1, const gp_Pnt& theP2);

    //! "%1.3e" for values above 1e7 or below 0.01 in magnitude, else "%g".
    static std::string ValueFormat (double theValue);
};

}
}

#endif
