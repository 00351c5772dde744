#ifndef _Base_OCCPolyTriangulationAdaptor_HeaderFile
#define _Base_OCCPolyTriangulationAdaptor_HeaderFile

#include <movri/core/Base_Exception.hxx>

#include <Poly_Array1OfTriangle.hxx>
#include <Poly_Triangulation.hxx>
#include <gp_Pnt.hxx>

namespace movri {

//! Read access to the nodes and triangles of an OCCT triangulation, 1-based as
//! OCCT numbers them. A null triangulation has no nodes and no triangles.
class Base_OCCPolyTriangulationAdaptor
{
public:
    explicit Base_OCCPolyTriangulationAdaptor (const Handle(Poly_Triangulation)& theTriangulation)
        : myTriangulation (theTriangulation) {}

    int NbNodes() const { return myTriangulation.IsNull() ? 0 : myTriangulation->NbNodes(); }
    int NbTriangles() const { return myTriangulation.IsNull() ? 0 : myTriangulation->NbTriangles(); }

    //! Node 1 .. NbNodes(); Base_Exception outside that range.
    gp_Pnt Node (int theIndex) const
    {
        if (theIndex < 1 || theIndex > NbNodes()) {
            throw Base_Exception ("Base_OCCPolyTriangulationAdaptor::Node: index out of range");
        }
        return myTriangulation->Node (theIndex);
    }

    //! Triangle 1 .. NbTriangles(); Base_Exception outside that range.
    Poly_Triangle Triangle (int theIndex) const
    {
        if (theIndex < 1 || theIndex > NbTriangles()) {
            throw Base_Exception ("Base_OCCPolyTriangulationAdaptor::Triangle: index out of range");
        }
        return myTriangulation->Triangle (theIndex);
    }

    //! The triangles; Base_Exception for a null triangulation.
    const Poly_Array1OfTriangle& Triangles() const
    {
        if (myTriangulation.IsNull()) {
            throw Base_Exception ("Base_OCCPolyTriangulationAdaptor::Triangles: null triangulation");
        }
        return myTriangulation->InternalTriangles();
    }

    const Handle(Poly_Triangulation)& Triangulation() const noexcept { return myTriangulation; }

private:
    Handle(Poly_Triangulation) myTriangulation;
};

}

#endif
