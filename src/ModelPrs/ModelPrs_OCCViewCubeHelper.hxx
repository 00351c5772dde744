#ifndef _ModelPrs_OCCViewCubeHelper_HeaderFile
#define _ModelPrs_OCCViewCubeHelper_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_ViewCubeElementState.hxx>

#include <Font_FontAspect.hxx>
#include <OpenGl_Aspects.hxx>
#include <V3d_TypeOfOrientation.hxx>
#include <gp_XYZ.hxx>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace movri {

class ModelData_Color;

namespace internal {

//! The 26 elements of the navigation cube: 6 faces, 12 edges, 8 corners,
//! numbered as the view orientations that a click on them asks for, and named
//! by their outward direction from the cube's centre.
enum ViewCubeElement : int
{
    ModelPrs_VCE_Xpos         = 0,  //!< face "Right"
    ModelPrs_VCE_Ypos         = 1,  //!< face "Back"
    ModelPrs_VCE_Zpos         = 2,  //!< face "Top"
    ModelPrs_VCE_Xneg         = 3,  //!< face "Left"
    ModelPrs_VCE_Yneg         = 4,  //!< face "Front"
    ModelPrs_VCE_Zneg         = 5,  //!< face "Bottom"
    ModelPrs_VCE_XposYpos     = 6,
    ModelPrs_VCE_XposZpos     = 7,
    ModelPrs_VCE_YposZpos     = 8,
    ModelPrs_VCE_XnegYneg     = 9,
    ModelPrs_VCE_XnegYpos     = 10,
    ModelPrs_VCE_XnegZneg     = 11,
    ModelPrs_VCE_XnegZpos     = 12,
    ModelPrs_VCE_YnegZneg     = 13,
    ModelPrs_VCE_YnegZpos     = 14,
    ModelPrs_VCE_XposYneg     = 15,
    ModelPrs_VCE_XposZneg     = 16,
    ModelPrs_VCE_YposZneg     = 17,
    ModelPrs_VCE_XposYposZpos = 18,
    ModelPrs_VCE_XposYnegZpos = 19,
    ModelPrs_VCE_XposYposZneg = 20,
    ModelPrs_VCE_XnegYposZpos = 21,
    ModelPrs_VCE_XposYnegZneg = 22,
    ModelPrs_VCE_XnegYposZneg = 23,
    ModelPrs_VCE_XnegYnegZpos = 24,
    ModelPrs_VCE_XnegYnegZneg = 25
};

//! The number of cube elements (ids 0 to 25).
constexpr int THE_VIEW_CUBE_ELEMENT_COUNT = 26;

static_assert (ModelPrs_VCE_XposYpos == static_cast<int> (V3d_XposYpos)
               && ModelPrs_VCE_YnegZpos == static_cast<int> (V3d_YnegZpos)
               && ModelPrs_VCE_XnegYnegZneg == static_cast<int> (V3d_XnegYnegZneg),
               "cube element ids are OCCT's view orientations");

//! The cube's five OpenGL aspects, in the order Normal, Hovered, Pressed
//! (the element states 0, 1, 2), Text (face labels) and TrihedronText
//! (the axis letters). Owned by the cube; every element draws with them.
struct ModelPrs_OCCViewCubeAspects
{
    OpenGl_Aspects Normal;
    OpenGl_Aspects Hovered;
    OpenGl_Aspects Pressed;
    OpenGl_Aspects Text;
    OpenGl_Aspects TrihedronText;
};

//! The geometry of the cube's elements, the triangle test of its picking
//! and the set-up of its aspects. Free functions without state: any thread.
namespace ModelPrs_OCCViewCubeHelper {

//! The mesh of one cube element in the cube's own space (centre at the
//! origin, the scene's axes): vertices and one unit normal per vertex as
//! x, y, z triples, three vertex numbers per triangle (counter-clockwise
//! seen from outside), the normal numbers (a copy of the vertex numbers),
//! and for a face its name and the label's anchor just above its centre.
struct SideParameters
{
    std::vector<double>        Coordinates;
    std::vector<double>        Normals;
    std::vector<std::uint64_t> CoordinateIndices;
    std::vector<std::uint64_t> NormalIndices;
    std::string                Label;
    std::array<double, 3>      LabelPosition { { 0., 0., 0. } };
};

//! The cube's edge length: 0.8, so that the flat faces lie 0.4 from the centre.
MOVRIVIEW_EXPORT double CubeSize() noexcept;

//! The mesh of an element; for an id outside 0 to 25 an error line on the
//! standard error stream and an empty record. Faces have 29 vertices and 28
//! triangles, edges 14 and 12, corners 102 and 126.
MOVRIVIEW_EXPORT SideParameters SideParams (ViewCubeElement theSide);

//! Whether P, a point in the plane of A, B and C, lies in the triangle: the
//! angles under which P sees the three sides add up to 360 degrees (within
//! 1e-7 degrees). A point on a vertex lies inside; a sum that is not a
//! number is a miss.
MOVRIVIEW_EXPORT bool IsPointInTriangle (const gp_XYZ& theP, const gp_XYZ& theA, const gp_XYZ& theB, const gp_XYZ& theC);

//! Text aspects in the standard font with the given font aspect.
MOVRIVIEW_EXPORT OpenGl_Aspects CreateTextAspects (Font_FontAspect theFontAspect);

//! A lit, colour-neutral front material (white ambient and diffuse, black
//! specular and emissive) with per-vertex shading.
MOVRIVIEW_EXPORT void SetupAspectsMaterial (OpenGl_Aspects& theAspects);

//! The red, green and blue of the interior colour, read as sRGB (the colour's
//! alpha is not used, the aspects' alpha is kept). Channels outside 0 to 1
//! are clamped, and a channel that is not a number reads as 0.
MOVRIVIEW_EXPORT void SetAspectsColor (OpenGl_Aspects& theAspects, const ModelData_Color& theColor);

}

}
}

#endif
