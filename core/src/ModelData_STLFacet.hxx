#ifndef _ModelData_STLFacet_HeaderFile
#define _ModelData_STLFacet_HeaderFile

#include <array>
#include <cmath>

namespace movri {

//! What the STL readers decide about one triangle of a file: whether it has an
//! area, and whether its corners are listed against its facet normal. Both
//! readers, binary and ASCII, decide alike, so that one model gives one set.
class ModelData_STLFacet
{
public:
    //! Corners x, y, z of the three corners in turn.
    using Corners = std::array<double, 9>;
    using Normal  = std::array<double, 3>;

    //! True for a triangle of no area: its corners lie on one line. Decided in
    //! double precision, where the products of differences of single-precision
    //! corners of like scale are exact.
    static bool IsFlat (const Corners& theCoords)
    {
        const Normal aCross = cornerCross (theCoords);
        return aCross[0] == 0. && aCross[1] == 0. && aCross[2] == 0.;
    }

    //! True when a usable facet normal (finite, not zero) and the normal of the
    //! corner order point into opposite half-spaces. A zero or degenerate
    //! normal decides nothing. Shading takes the front side from the corner
    //! order, and some writers store clockwise corners with a correct normal.
    static bool IsAgainstNormal (const Corners& theCoords, const Normal& theNormal)
    {
        double aNormalLength = 0.;
        for (double aValue : theNormal) {
            if (!std::isfinite (aValue)) {
                return false;
            }
            aNormalLength += aValue * aValue;
        }
        if (!(aNormalLength > 0.)) {
            return false;
        }
        const Normal aCross = cornerCross (theCoords);
        const double aDot = aCross[0] * theNormal[0] + aCross[1] * theNormal[1] + aCross[2] * theNormal[2];
        return aDot < 0.;
    }

private:
    //! The cross product of the edges from the first corner: the normal of the corner order.
    static Normal cornerCross (const Corners& theCoords)
    {
        const double aU[3] = { theCoords[3] - theCoords[0], theCoords[4] - theCoords[1], theCoords[5] - theCoords[2] };
        const double aV[3] = { theCoords[6] - theCoords[0], theCoords[7] - theCoords[1], theCoords[8] - theCoords[2] };
        return { aU[1] * aV[2] - aU[2] * aV[1], aU[2] * aV[0] - aU[0] * aV[2], aU[0] * aV[1] - aU[1] * aV[0] };
    }
};

}

#endif
