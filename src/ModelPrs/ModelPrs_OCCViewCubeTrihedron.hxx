#ifndef _ModelPrs_OCCViewCubeTrihedron_HeaderFile
#define _ModelPrs_OCCViewCubeTrihedron_HeaderFile

#include "ModelPrs_OCCViewCubeElement.hxx"
#include "ModelPrs_OpenGlText.hxx"

#include <gp_XYZ.hxx>

#include <memory>

class OpenGl_PrimitiveArray;

namespace movri {
namespace internal {

//! The cube's axis trihedron: three tinted lines along the edges that leave
//! the cube's (-X, -Y, -Z) corner, just outside the cube, with the letters
//! "X", "Y" and "Z" beyond their ends. Never picked; drawn after the sides.
class MOVRIVIEW_EXPORT ModelPrs_OCCViewCubeTrihedron : public ModelPrs_OCCViewCubeElement
{
public:
    //! The common start of the axes and their length, in the cube's space.
    ModelPrs_OCCViewCubeTrihedron (const gp_XYZ& theOrigin, double theAxisLength);
    ~ModelPrs_OCCViewCubeTrihedron() override;

    //! Makes the three axis lines and sets up the letters (height 10).
    void Build (const Handle(OpenGl_Workspace)& theWorkspace);

    //! Builds when needed and draws the axes and, while the X letter's height
    //! is above 2, the letters with the trihedron text aspect; nothing in
    //! state ModelPrs_VCS_Hidden. Leaves line smoothing off.
    void Render (const Handle(OpenGl_Workspace)& theWorkspace, const ModelPrs_OCCViewCubeAspects& theAspects) override;

    //! Gives back the lines' and the letters' resources and drops the lines.
    void Release (OpenGl_Context* theContext) override;

    bool IsBuilt() const noexcept { return myXArray && myYArray && myZArray; }
    const gp_XYZ& Origin() const noexcept { return myOrigin; }
    double AxisLength() const noexcept { return myAxisLength; }

    ModelPrs_OpenGlText& XLabel() noexcept { return myXLabel; }
    ModelPrs_OpenGlText& YLabel() noexcept { return myYLabel; }
    ModelPrs_OpenGlText& ZLabel() noexcept { return myZLabel; }

private:
    gp_XYZ                                 myOrigin;
    double                                 myAxisLength;
    std::shared_ptr<OpenGl_PrimitiveArray> myXArray;
    std::shared_ptr<OpenGl_PrimitiveArray> myYArray;
    std::shared_ptr<OpenGl_PrimitiveArray> myZArray;
    ModelPrs_OpenGlText                    myXLabel;
    ModelPrs_OpenGlText                    myYLabel;
    ModelPrs_OpenGlText                    myZLabel;
};

}
}

#endif
