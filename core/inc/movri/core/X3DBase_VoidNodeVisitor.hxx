/*
 * Supplies a default for each operation of the visitor interface, so a concrete visitor writes
 * only the overloads it needs. Left unchanged, it walks a whole tree and has no effect.
 * X3DExp_NodeBoundingBoxCalculator builds on it this way, overriding the Transform pair and the
 * VisitEnter of three geometry kinds.
 */
#ifndef _X3DBase_VoidNodeVisitor_HeaderFile
#define _X3DBase_VoidNodeVisitor_HeaderFile

#include <movri/core/X3DBase_NodeVisitor.hxx>

namespace movri {

//! Node visitor whose operations do nothing: every VisitEnter returns true
//! (descend into the children), every VisitLeave is empty. Derived visitors
//! override the kinds they care about; bring the others in with a using
//! declaration when overloading.
class MOVRICORE_EXPORT X3DBase_VoidNodeVisitor : public X3DBase_NodeVisitor
{
public:
    // An override in a derived class hides the inherited overloads only for calls made by name on
    // that class. Accept takes an X3DBase_NodeVisitor reference, so a traversal still reaches
    // these defaults without the using declaration.
    ~X3DBase_VoidNodeVisitor() override;

    // True matters here even though nothing is done: with false, a derived visitor interested only
    // in geometry would never see what lies below a Group.
    bool VisitEnter (const X3DGrouping_Group&) override { return true; }
    void VisitLeave (const X3DGrouping_Group&) override {}
    // The placement is not tracked by default. A derived visitor that needs positions in the frame
    // of the root has to override this and the matching VisitLeave, otherwise it reads coordinates
    // local to the Transform.
    bool VisitEnter (const X3DGrouping_Transform&) override { return true; }
    void VisitLeave (const X3DGrouping_Transform&) override {}
    // Descending from a Shape is what brings a visitor to its appearance and its geometry.
    bool VisitEnter (const X3DShape_Shape&) override { return true; }
    void VisitLeave (const X3DShape_Shape&) override {}
    bool VisitEnter (const X3DShape_Appearance&) override { return true; }
    void VisitLeave (const X3DShape_Appearance&) override {}
    bool VisitEnter (const X3DShape_Material&) override { return true; }
    void VisitLeave (const X3DShape_Material&) override {}
    bool VisitEnter (const X3DShape_TwoSidedMaterial&) override { return true; }
    void VisitLeave (const X3DShape_TwoSidedMaterial&) override {}
    bool VisitEnter (const X3DShape_LineProperties&) override { return true; }
    void VisitLeave (const X3DShape_LineProperties&) override {}
    bool VisitEnter (const X3DShape_FillProperties&) override { return true; }
    void VisitLeave (const X3DShape_FillProperties&) override {}
    bool VisitEnter (const X3DTexturing_ImageTexture&) override { return true; }
    void VisitLeave (const X3DTexturing_ImageTexture&) override {}
    bool VisitEnter (const X3DTexturing_PixelTexture&) override { return true; }
    void VisitLeave (const X3DTexturing_PixelTexture&) override {}
    bool VisitEnter (const X3DTexturing_MultiTexture&) override { return true; }
    void VisitLeave (const X3DTexturing_MultiTexture&) override {}
    bool VisitEnter (const X3DTexturing_TextureProperties&) override { return true; }
    void VisitLeave (const X3DTexturing_TextureProperties&) override {}
    bool VisitEnter (const X3DTexturing_TextureTransform&) override { return true; }
    void VisitLeave (const X3DTexturing_TextureTransform&) override {}
    bool VisitEnter (const X3DTexturing_TextureCoordinate&) override { return true; }
    void VisitLeave (const X3DTexturing_TextureCoordinate&) override {}
    bool VisitEnter (const X3DRendering_Coordinate&) override { return true; }
    void VisitLeave (const X3DRendering_Coordinate&) override {}
    bool VisitEnter (const X3DRendering_Normal&) override { return true; }
    void VisitLeave (const X3DRendering_Normal&) override {}
    bool VisitEnter (const X3DRendering_Color&) override { return true; }
    void VisitLeave (const X3DRendering_Color&) override {}
    bool VisitEnter (const X3DRendering_LineSet&) override { return true; }
    void VisitLeave (const X3DRendering_LineSet&) override {}
    bool VisitEnter (const X3DRendering_PointSet&) override { return true; }
    void VisitLeave (const X3DRendering_PointSet&) override {}
    // By default the face set's coordinate, colour, normal and texture coordinate nodes are
    // visited too, each through its own pair.
    bool VisitEnter (const X3DGeometry3D_IndexedFaceSet&) override { return true; }
    void VisitLeave (const X3DGeometry3D_IndexedFaceSet&) override {}
};

}

#endif
