#ifndef _ModelPrs_OCCOpenGlBatchedProgram_HeaderFile
#define _ModelPrs_OCCOpenGlBatchedProgram_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <Graphic3d_ShaderProgram.hxx>
#include <Graphic3d_TypeOfPrimitiveArray.hxx>
#include <OpenGl_Aspects.hxx>
#include <OpenGl_TextureBuffer.hxx>
#include <OpenGl_Workspace.hxx>

#include <functional>
#include <utility>
#include <vector>

namespace movri {
namespace internal {

//! The drawing programs of the batched-matrix mode. OCCT's shader manager
//! has no such mode, so each program is derived from the standard program
//! that OCCT picks for the aspect, the lights, the clipping planes and the
//! other program bits of the moment: the same text, with the model matrix
//! read from the matrix texture (unit 5) at the id in vertex attribute 4
//! instead of from OCCT's per-structure uniforms. It is handed to OCCT as the
//! aspect's own program, so OCCT binds it with all its usual state.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlBatchedProgram
{
public:
    //! Name of the matrix-id vertex attribute and of the matrix sampler.
    static const char* const THE_MATRIX_ID_NAME;
    static const char* const THE_MATRICES_NAME;

    //! The programs picked during one draw of the renderer structure: an
    //! array with the same inputs to OCCT's choice as an earlier one (its own,
    //! the lights' and the transparency method's revisions, the number of
    //! clipping and capping planes) gets the same program without binding
    //! OCCT's standard one first (a program switch costs a full state upload
    //! in the driver).
    class Memo
    {
    public:
        //! What OCCT's choice of a standard program depends on besides the global state.
        struct Key
        {
            const void* Context;
            const void* Textures;
            int         Type;
            int         ShadingModel;
            int         AlphaMode;
            int         InteriorStyle;
            int         LineType;
            std::size_t Lights;
            std::size_t Oit;
            int         NbClipping;
            bool        IsCapping;
            bool        HasVertColor;
            bool        HasEnvMap;
            bool        HasMeshEdges;
            bool operator== (const Key& theOther) const noexcept;
        };

        //! Forgets the programs; unbinds the matrix texture kept bound through the draw.
        void Clear();

        //! Binds theMatrices to theUnit of theCtx unless this draw left it bound there.
        void BindMatrices (const Handle(OpenGl_Context)& theCtx, const Handle(OpenGl_TextureBuffer)& theMatrices,
                           Graphic3d_TextureUnit theUnit);
        //! The program picked for theKey in this draw, or null.
        Handle(Graphic3d_ShaderProgram) Find (const Key& theKey) const;
        void Add (const Key& theKey, const Handle(Graphic3d_ShaderProgram)& theProgram);

        //! True the first time theProgram is asked about in this draw: its
        //! sampler unit is then handed to OCCT again (OCCT sets a program's
        //! variables at its next bind and forgets them; the program object
        //! keeps the value, so once per draw covers a program made anew).
        bool ToSetSampler (const Graphic3d_ShaderProgram* theProgram);

    private:
        std::vector<std::pair<Key, Handle(Graphic3d_ShaderProgram)>> myEntries;
        std::vector<const Graphic3d_ShaderProgram*>                  mySamplersSet;
        Handle(OpenGl_Context)                                       myBoundContext;
        Handle(OpenGl_TextureBuffer)                                 myBoundMatrices;
        Graphic3d_TextureUnit                                        myBoundUnit = Graphic3d_TextureUnit_0;
    };

    //! Gives the current aspects of theWorkspace the batched version of the
    //! program OCCT would draw an array of theType with, for one draw. Aspects
    //! of a renderer group keep it; OCCT's own (capping, highlight) get their
    //! program back when the scope ends.
    class Scope
    {
    public:
        //! theMemo (may be null): the programs picked earlier in the same draw.
        Scope (const Handle(OpenGl_Workspace)& theWorkspace, Graphic3d_TypeOfPrimitiveArray theType,
               bool theHasNormals, bool theHasColors, const std::function<bool (const OpenGl_Aspects*)>& theIsOwn,
               Memo* theMemo = nullptr);
        ~Scope();

        //! False when OCCT picks no standard program: nothing was changed.
        bool IsReady() const noexcept { return myIsReady; }

        Scope (const Scope&) = delete;
        Scope& operator= (const Scope&) = delete;

    private:
        OpenGl_Aspects*                 myForeign = nullptr;
        Handle(Graphic3d_ShaderProgram) myForeignProgram;
        bool                            myIsReady = false;
    };

    //! The batched version of a standard program; made once per program.
    //! theIsPoints: a program of points, which are drawn without indices.
    static Handle(Graphic3d_ShaderProgram) Batched (const Handle(Graphic3d_ShaderProgram)& theStandard, bool theIsPoints = false);
};

}
}

#endif
