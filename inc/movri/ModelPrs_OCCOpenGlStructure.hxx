#ifndef _ModelPrs_OCCOpenGlStructure_HeaderFile
#define _ModelPrs_OCCOpenGlStructure_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <Graphic3d_Structure.hxx>

namespace movri {
namespace internal {

//! The host structure of the batching renderer: a plain OCCT structure whose
//! graphic structure the scene backend replaces by the renderer structure.
//! Held by an OCCT handle (the scene backend).
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlStructure : public Graphic3d_Structure
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlStructure, Graphic3d_Structure)

public:
    explicit ModelPrs_OCCOpenGlStructure (const Handle(Graphic3d_StructureManager)& theManager);
    ~ModelPrs_OCCOpenGlStructure() override;

    //! True when the graphic structure is the batching renderer's.
    bool IsRendererStructure() const;

    //! Gives the graphic structure back: its identifier, then the structure
    //! itself to the driver. The host has none afterwards.
    void ReleaseCStructure();

    //! Keeps the groups: they are the renderer's, which alone fills and empties
    //! them. OCCT clears and computes every displayed structure once a new view
    //! follows the last one; proxies computed before the host keep what they
    //! placed in the renderer.
    void Clear (const Standard_Boolean theWithDestruction = Standard_True) override;

    //! Installs a graphic structure (the batching renderer's) in the host.
    void SetCStructure (const Handle(Graphic3d_CStructure)& theStructure) { myCStructure = theStructure; }
};

}
}

#endif
