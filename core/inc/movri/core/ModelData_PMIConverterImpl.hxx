#ifndef _ModelData_PMIConverterImpl_HeaderFile
#define _ModelData_PMIConverterImpl_HeaderFile

#include <movri/core/Base_String.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_Point2d.hxx>
#include <movri/core/ModelData_PolyLineSet.hxx>

#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <vector>

namespace movri {

class ModelData_Plane;
class ModelData_Shape;
class ModelData_Transformation;

//! Turns the graphical content of PMI components into polygonal data in model
//! space. PMI outlines and symbols are given in the 2D frame of the element's
//! plane (u along the plane's X direction, v along its Y direction); a point
//! (u, v) lands at plane origin + u X + v Y, then the transformation applies.
//! Stateless; any thread.
class MOVRICORE_EXPORT ModelData_PMIConverterImpl
{
public:
    //! One text of a symbol: UTF-8, bottom-left corner in the plane's 2D frame, font size.
    struct TextType
    {
        Base_String       Text;
        ModelData_Point2d Position;
        double            Size = 0.;
    };

    //! What a symbol is drawn with; each part is null (or empty) when the symbol has none.
    struct PolyDataType
    {
        ModelData_PolyLineSet        PolyLines;
        ModelData_IndexedTriangleSet Triangles;
        std::vector<TextType>        Texts;
    };

    //! The edges of an outline (a shape of edges or wires, z = 0 in the plane's
    //! frame) as polylines, one per edge: straight edges by their ends, curves
    //! sampled within a small deflection. Null for a null outline or one without edges.
    static ModelData_PolyLineSet Convert (const ModelData_Shape& theOutline, const gp_Pln& thePlane, const gp_Trsf& theTrsf);
    //! The same with core values; a null plane is the XOY plane.
    static ModelData_PolyLineSet Convert (const ModelData_Shape& theOutline, const ModelData_Plane& thePlane,
                                          const ModelData_Transformation& theTrsf);

    //! The lines, filled triangles (with the plane's normal) and texts of a symbol
    //! (ModelData_PMISymbolComponent::SymbolType) at a position and size. An unknown
    //! type, or a size that is not positive and finite, gives nothing.
    static PolyDataType Convert (int theSymbolType, const gp_Pln& thePlane, const gp_Trsf& theTrsf,
                                 const ModelData_Point2d& thePosition, float theSize);

    //! The edges of every triangle as a closed polyline, under the set's own
    //! placement. Null for a null or empty set.
    static ModelData_PolyLineSet Convert (const ModelData_IndexedTriangleSet& theTriangles);
};

}

#endif
