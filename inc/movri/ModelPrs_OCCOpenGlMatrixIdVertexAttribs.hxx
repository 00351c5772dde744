#ifndef _ModelPrs_OCCOpenGlMatrixIdVertexAttribs_HeaderFile
#define _ModelPrs_OCCOpenGlMatrixIdVertexAttribs_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <Graphic3d_AttribBuffer.hxx>
#include <OpenGl_Resource.hxx>
#include <OpenGl_VertexBuffer.hxx>

namespace movri {
namespace internal {

//! The matrix id of every vertex of a merged array (16-bit or 32-bit unsigned),
//! with its vertex buffer made at the first draw and updated by sub-data
//! uploads of what was invalidated.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlMatrixIdVertexAttribs : public OpenGl_Resource
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlMatrixIdVertexAttribs, OpenGl_Resource)

public:
    //! theNbVertices zero ids.
    ModelPrs_OCCOpenGlMatrixIdVertexAttribs (bool theIs16Bit, int theNbVertices);
    ~ModelPrs_OCCOpenGlMatrixIdVertexAttribs() override;

    bool Is16Bit() const noexcept { return myIs16Bit; }
    int  Id (int theVertex) const;

    //! Writes theId into theNbVertices vertices from theFirst and invalidates them.
    void SetIds (int theFirst, int theNbVertices, int theId);

    const Handle(Graphic3d_AttribBuffer)& CpuCopy() const noexcept { return myCpu; }
    //! A CPU copy of theNbVertices ids: these ids, then zeros (std::bad_alloc when it cannot be made).
    Handle(Graphic3d_AttribBuffer) Grown (int theNbVertices) const;
    //! Takes theCpu (made by Grown) as the CPU copy; the next update uploads it whole.
    void Adopt (const Handle(Graphic3d_AttribBuffer)& theCpu);
    const Handle(OpenGl_VertexBuffer)& GpuCopy() const noexcept { return myGpu; }

    //! Makes the vertex buffer at the first call, else uploads what changed.
    bool UpdateGpuCopy (const Handle(OpenGl_Context)& theCtx);

    void Release (OpenGl_Context* theCtx) override;
    Standard_Size EstimatedDataSize() const override;

private:
    bool                           myIs16Bit;
    bool                           myIsResized = false;
    Handle(OpenGl_VertexBuffer)    myGpu;
    Handle(Graphic3d_AttribBuffer) myCpu;
};

}
}

#endif
