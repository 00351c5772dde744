#include "ModelPrs_OCCViewCubeHelper.hxx"

#include <movri/ModelPrs_AppearanceHelper.hxx>
#include <movri/core/ModelData_Color.hxx>

#include <Graphic3d_Aspects.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <Quantity_Color.hxx>
#include <TCollection_HAsciiString.hxx>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace movri {
namespace internal {
namespace ModelPrs_OCCViewCubeHelper {

namespace {

static_assert (Quantity_NOC_WHITE == 508 && Quantity_NOC_BLACK == 0, "the cube's material colours");

//! Half the cube's edge: the flat faces' distance from the centre.
constexpr double THE_HALF_SIZE = 0.4;
//! How far a face label floats above its face.
constexpr double THE_LABEL_LIFT = 0.001;
//! The tolerance of the angle sum, in degrees, and the divisor that turns radians into degrees.
constexpr double THE_ANGLE_SUM_TOLERANCE = 1e-7;
constexpr double THE_PI = 3.14159265359;

const char* const THE_FACE_LABELS[6] = { "Right", "Back", "Top", "Left", "Front", "Bottom" };

//! The outward direction of each element (signs on x, y, z; 0 where the
//! element does not reach that axis's face).
const int THE_DIRECTIONS[THE_VIEW_CUBE_ELEMENT_COUNT][3] = {
    {  1,  0,  0 }, {  0,  1,  0 }, {  0,  0,  1 }, { -1,  0,  0 }, {  0, -1,  0 }, {  0,  0, -1 },
    {  1,  1,  0 }, {  1,  0,  1 }, {  0,  1,  1 }, { -1, -1,  0 }, { -1,  1,  0 }, { -1,  0, -1 },
    { -1,  0,  1 }, {  0, -1, -1 }, {  0, -1,  1 }, {  1, -1,  0 }, {  1,  0, -1 }, {  0,  1, -1 },
    {  1,  1,  1 }, {  1, -1,  1 }, {  1,  1, -1 }, { -1,  1,  1 }, {  1, -1, -1 }, { -1,  1, -1 },
    { -1, -1,  1 }, { -1, -1, -1 }
};

//! The arc that rounds each corner of a face element, in the face's own
//! coordinates (u, v) for the quadrant u, v > 0, from (0.28, 0.16) to
//! (0.16, 0.28). Symmetric about u = v.
const double THE_FACE_ARC[7][2] = {
    { 0.28,     0.16     }, { 0.275993, 0.193297 }, { 0.26451,  0.222353 }, { 0.24636, 0.24636 },
    { 0.222353, 0.26451  }, { 0.193297, 0.275993 }, { 0.16,     0.28     }
};

//! The cross-section of a rounded edge at 0, 15, 30 and 45 degrees from the
//! first face (magnitudes on the first and the second face's axis); 60 to 90
//! degrees mirror them. These are the corner blend's own boundary points, so
//! that edges and corners meet exactly.
const double THE_EDGE_SECTION[4][2] = {
    { 0.4, 0.28 }, { 0.395824, 0.311025 }, { 0.383838, 0.339962 }, { 0.364853, 0.364853 }
};
//! Where the edge elements end along their edge.
constexpr double THE_EDGE_HALF_LENGTH = 0.16;

//! One sixth of a corner blend: the piece of the +X +Y +Z corner in which
//! x >= y >= z, as positions and normals. The other pieces and corners are
//! its mirror images.
const double THE_CORNER_PIECE[17][6] = {
    { 0.337662, 0.337662, 0.337662, 0.57735,  0.57735,  0.57735  },
    { 0.371635, 0.3141,   0.3141,   0.815761, 0.408972, 0.408994 },
    { 0.376057, 0.330985, 0.280271, 0.840701, 0.480581, 0.249526 },
    { 0.358876, 0.358876, 0.264074, 0.697388, 0.697388, 0.165224 },
    { 0.378852, 0.335827, 0.255708, 0.846076, 0.51476,  0.138482 },
    { 0.392081, 0.283343, 0.283343, 0.954851, 0.210073, 0.210068 },
    { 0.393488, 0.299434, 0.254229, 0.961579, 0.239817, 0.13362  },
    { 0.381185, 0.338497, 0.226524, 0.854077, 0.511764, 0.093005 },
    { 0.394551, 0.304314, 0.233819, 0.963725, 0.25339,  0.083832 },
    { 0.395384, 0.307505, 0.210496, 0.965572, 0.254153, 0.05548  },
    { 0.4,      0.24636,  0.24636,  1.,       0.,       0.       },
    { 0.4,      0.26451,  0.222353, 1.,       0.,       0.       },
    { 0.4,      0.275993, 0.193297, 1.,       0.,       0.       },
    { 0.364853, 0.364853, 0.16,     0.707107, 0.707107, 0.       },
    { 0.383838, 0.339962, 0.16,     0.866049, 0.49996,  0.0001   },
    { 0.395824, 0.311025, 0.16,     0.965927, 0.258813, 0.       },
    { 0.4,      0.28,     0.16,     1.,       0.,       0.       }
};
//! The piece's triangles (vertex numbers from 1).
const int THE_CORNER_TRIANGLES[21][3] = {
    { 12, 6, 11 }, { 17, 16, 13 }, { 3, 1, 2 },   { 3, 4, 1 },   { 5, 4, 3 },   { 7, 2, 6 },   { 7, 3, 2 },
    { 7, 6, 12 },  { 7, 5, 3 },    { 8, 15, 14 }, { 8, 16, 15 }, { 8, 14, 4 },  { 8, 4, 5 },   { 9, 12, 13 },
    { 9, 7, 12 },  { 9, 8, 5 },    { 9, 5, 7 },   { 10, 8, 9 },  { 10, 9, 13 }, { 10, 16, 8 }, { 10, 13, 16 }
};
//! The six orders of the magnitudes: the axis that receives the piece's x, y and z.
const int THE_AXIS_ORDERS[6][3] = { { 0, 1, 2 }, { 0, 2, 1 }, { 1, 0, 2 }, { 1, 2, 0 }, { 2, 0, 1 }, { 2, 1, 0 } };

//! Builds a record vertex by vertex.
class MeshBuilder
{
public:
    explicit MeshBuilder (SideParameters& theRecord) : myRecord (theRecord) {}

    std::uint64_t AddVertex (const gp_XYZ& thePoint, const gp_XYZ& theNormal)
    {
        const std::uint64_t anIndex = myRecord.Coordinates.size() / 3;
        for (int i = 1; i <= 3; ++i) {
            myRecord.Coordinates.push_back (thePoint.Coord (i));
            myRecord.Normals.push_back (theNormal.Coord (i));
        }
        return anIndex;
    }

    //! Adds the triangle wound counter-clockwise seen from outside: the
    //! order is reversed when its geometric normal points against the
    //! normals of its vertices.
    void AddTriangle (std::uint64_t theA, std::uint64_t theB, std::uint64_t theC)
    {
        const gp_XYZ aCross = (point (theB) - point (theA)).Crossed (point (theC) - point (theA));
        if (aCross.Dot (normal (theA) + normal (theB) + normal (theC)) < 0.) {
            std::swap (theB, theC);
        }
        for (std::uint64_t anIndex : { theA, theB, theC }) {
            myRecord.CoordinateIndices.push_back (anIndex);
        }
    }

private:
    gp_XYZ point (std::uint64_t theIndex) const { return at (myRecord.Coordinates, theIndex); }
    gp_XYZ normal (std::uint64_t theIndex) const { return at (myRecord.Normals, theIndex); }
    static gp_XYZ at (const std::vector<double>& theValues, std::uint64_t theIndex)
    {
        return gp_XYZ (theValues[3 * theIndex], theValues[3 * theIndex + 1], theValues[3 * theIndex + 2]);
    }

private:
    SideParameters& myRecord;
};

//! A point from a magnitude per axis and the signs of the element's direction.
gp_XYZ Signed (const double theMagnitudes[3], const int theSigns[3])
{
    return gp_XYZ (theMagnitudes[0] * (theSigns[0] < 0 ? -1. : 1.),
                   theMagnitudes[1] * (theSigns[1] < 0 ? -1. : 1.),
                   theMagnitudes[2] * (theSigns[2] < 0 ? -1. : 1.));
}

void BuildFace (const int theDirection[3], MeshBuilder& theMesh)
{
    const int anAxis = theDirection[0] != 0 ? 0 : (theDirection[1] != 0 ? 1 : 2);
    const int anU = (anAxis + 1) % 3, aV = (anAxis + 2) % 3;
    gp_XYZ aNormal;
    aNormal.SetCoord (anAxis + 1, theDirection[anAxis]);
    auto aVertex = [&] (double theU, double theV) {
        gp_XYZ aPoint;
        aPoint.SetCoord (anAxis + 1, THE_HALF_SIZE * theDirection[anAxis]);
        aPoint.SetCoord (anU + 1, theU);
        aPoint.SetCoord (aV + 1, theV);
        return theMesh.AddVertex (aPoint, aNormal);
    };

    // The quadrants counter-clockwise in (u, v); in each the arc runs from
    // the point near the u side to the point near the v side, or back.
    const int aQuadrants[4][2] = { { 1, 1 }, { -1, 1 }, { -1, -1 }, { 1, -1 } };
    std::uint64_t anArcs[4][7];
    for (int q = 0; q < 4; ++q) {
        for (int k = 0; k < 7; ++k) {
            anArcs[q][k] = aVertex (aQuadrants[q][0] * THE_FACE_ARC[k][0], aQuadrants[q][1] * THE_FACE_ARC[k][1]);
        }
    }
    const std::uint64_t aCentre = aVertex (0., 0.);

    // The octagon of the arc ends, fanned from the centre.
    std::uint64_t anOctagon[8];
    for (int q = 0; q < 4; ++q) {
        const bool isReversed = aQuadrants[q][0] * aQuadrants[q][1] < 0;
        anOctagon[2 * q] = anArcs[q][isReversed ? 6 : 0];
        anOctagon[2 * q + 1] = anArcs[q][isReversed ? 0 : 6];
    }
    for (int i = 0; i < 8; ++i) {
        theMesh.AddTriangle (aCentre, anOctagon[i], anOctagon[(i + 1) % 8]);
    }
    // Between each arc and its chord: the triangle 3-4-5 and the quadrilaterals 2-3-5-6 and 1-2-6-7.
    for (const auto& anArc : anArcs) {
        theMesh.AddTriangle (anArc[2], anArc[3], anArc[4]);
        theMesh.AddTriangle (anArc[1], anArc[2], anArc[4]);
        theMesh.AddTriangle (anArc[1], anArc[4], anArc[5]);
        theMesh.AddTriangle (anArc[0], anArc[1], anArc[5]);
        theMesh.AddTriangle (anArc[0], anArc[5], anArc[6]);
    }
}

void BuildEdge (const int theDirection[3], MeshBuilder& theMesh)
{
    int anAxes[2] = { -1, -1 }, anAlong = -1;
    for (int i = 0, n = 0; i < 3; ++i) {
        if (theDirection[i] != 0) {
            anAxes[n++] = i;
        } else {
            anAlong = i;
        }
    }
    std::uint64_t aSections[2][7];
    for (int anEnd = 0; anEnd < 2; ++anEnd) {
        for (int k = 0; k < 7; ++k) {
            const double* aSample = THE_EDGE_SECTION[k <= 3 ? k : 6 - k];
            const double anAngle = (15. * k) * M_PI / 180.;
            double aMagnitudes[3] = { 0., 0., 0. }, aNormal[3] = { 0., 0., 0. };
            aMagnitudes[anAxes[0]] = k <= 3 ? aSample[0] : aSample[1];
            aMagnitudes[anAxes[1]] = k <= 3 ? aSample[1] : aSample[0];
            aMagnitudes[anAlong] = THE_EDGE_HALF_LENGTH;
            aNormal[anAxes[0]] = std::cos (anAngle);
            aNormal[anAxes[1]] = std::sin (anAngle);
            int aSigns[3] = { theDirection[0], theDirection[1], theDirection[2] };
            aSigns[anAlong] = anEnd == 0 ? -1 : 1;
            aSections[anEnd][k] = theMesh.AddVertex (Signed (aMagnitudes, aSigns), Signed (aNormal, theDirection));
        }
    }
    for (int k = 0; k < 6; ++k) {
        theMesh.AddTriangle (aSections[0][k], aSections[0][k + 1], aSections[1][k + 1]);
        theMesh.AddTriangle (aSections[0][k], aSections[1][k + 1], aSections[1][k]);
    }
}

void BuildCorner (const int theDirection[3], MeshBuilder& theMesh)
{
    for (const auto& anOrder : THE_AXIS_ORDERS) {
        std::uint64_t aVertices[17];
        for (int i = 0; i < 17; ++i) {
            double aPoint[3], aNormal[3];
            for (int c = 0; c < 3; ++c) {
                aPoint[anOrder[c]] = THE_CORNER_PIECE[i][c];
                aNormal[anOrder[c]] = THE_CORNER_PIECE[i][3 + c];
            }
            aVertices[i] = theMesh.AddVertex (Signed (aPoint, theDirection), Signed (aNormal, theDirection));
        }
        for (const auto& aTriangle : THE_CORNER_TRIANGLES) {
            theMesh.AddTriangle (aVertices[aTriangle[0] - 1], aVertices[aTriangle[1] - 1], aVertices[aTriangle[2] - 1]);
        }
    }
}

//! The unit vector, the zero vector for a vector of length 0, or a vector
//! that is not a number.
gp_XYZ Unit (const gp_XYZ& theVector)
{
    const double aLength = theVector.Modulus();
    return aLength > 0. || std::isnan (aLength) ? theVector / aLength : gp_XYZ (0., 0., 0.);
}

double Angle (const gp_XYZ& theA, const gp_XYZ& theB)
{
    return std::acos (std::max (-1., std::min (1., theA.Dot (theB))));
}

//! A colour channel as OCCT accepts it.
double Channel (float theValue)
{
    return std::isnan (theValue) ? 0. : std::max (0., std::min (1., static_cast<double> (theValue)));
}

}

double CubeSize() noexcept
{
    return 0.8;
}

SideParameters SideParams (ViewCubeElement theSide)
{
    SideParameters aRecord;
    const unsigned int anId = static_cast<unsigned int> (theSide);
    if (anId >= static_cast<unsigned int> (THE_VIEW_CUBE_ELEMENT_COUNT)) {
        std::cerr << "ModelPrs_OCCViewCubeHelper::SideParams (ViewCubeElement theSide): invalid cube side" << std::endl;
        return aRecord;
    }
    MeshBuilder aMesh (aRecord);
    const int* aDirection = THE_DIRECTIONS[anId];
    if (anId <= static_cast<unsigned int> (ModelPrs_VCE_Zneg)) {
        BuildFace (aDirection, aMesh);
        aRecord.Label = THE_FACE_LABELS[anId];
        for (int i = 0; i < 3; ++i) {
            aRecord.LabelPosition[i] = aDirection[i] * (CubeSize() / 2. + THE_LABEL_LIFT);
        }
    } else if (anId <= static_cast<unsigned int> (ModelPrs_VCE_YposZneg)) {
        BuildEdge (aDirection, aMesh);
    } else {
        BuildCorner (aDirection, aMesh);
    }
    aRecord.NormalIndices = aRecord.CoordinateIndices;
    return aRecord;
}

bool IsPointInTriangle (const gp_XYZ& theP, const gp_XYZ& theA, const gp_XYZ& theB, const gp_XYZ& theC)
{
    const gp_XYZ anU = Unit (theA - theP), aV = Unit (theB - theP), aW = Unit (theC - theP);
    if (!std::isfinite (anU.SquareModulus() + aV.SquareModulus() + aW.SquareModulus())) {
        return false;
    }
    // A point on a vertex sees the triangle under no defined angle: it lies on
    // the triangle, so a ray through a mesh vertex hits the element.
    if (anU.SquareModulus() == 0. || aV.SquareModulus() == 0. || aW.SquareModulus() == 0.) {
        return true;
    }
    const double aSum = (Angle (aV, aW) + Angle (anU, aV) + Angle (anU, aW)) * 180. / THE_PI;
    return std::isfinite (aSum) && std::abs (aSum - 360.) <= THE_ANGLE_SUM_TOLERANCE;
}

OpenGl_Aspects CreateTextAspects (Font_FontAspect theFontAspect)
{
    OpenGl_Aspects anAspects;
    anAspects.Aspect()->SetTextFont (new TCollection_HAsciiString (ModelPrs_StandardFont));
    anAspects.Aspect()->SetTextFontAspect (theFontAspect);
    return anAspects;
}

void SetupAspectsMaterial (OpenGl_Aspects& theAspects)
{
    const Handle(Graphic3d_Aspects)& anAspect = theAspects.Aspect();
    Graphic3d_MaterialAspect aMaterial = anAspect->FrontMaterial();
    aMaterial.SetAmbientColor (Quantity_Color (Quantity_NOC_WHITE));
    aMaterial.SetDiffuseColor (Quantity_Color (Quantity_NOC_WHITE));
    aMaterial.SetSpecularColor (Quantity_Color (Quantity_NOC_BLACK));
    aMaterial.SetEmissiveColor (Quantity_Color (Quantity_NOC_BLACK));
    anAspect->SetFrontMaterial (aMaterial);
    anAspect->SetShadingModel (Graphic3d_TOSM_VERTEX);
    theAspects.SetAspect (anAspect);
}

void SetAspectsColor (OpenGl_Aspects& theAspects, const ModelData_Color& theColor)
{
    const Handle(Graphic3d_Aspects)& anAspect = theAspects.Aspect();
    anAspect->SetInteriorColor (Quantity_Color (Channel (theColor.R()), Channel (theColor.G()), Channel (theColor.B()),
                                                Quantity_TOC_sRGB));
    theAspects.SetAspect (anAspect);
}

}
}
}
