/*
 * Declares the double-dispatch interface through which code outside the node classes works on a
 * scene tree. Accept is virtual on the node, so the node's concrete class picks the matching
 * overload here and a visitor needs no type tests or casts. Each concrete node kind has one
 * VisitEnter and VisitLeave pair, and what a visitor gathers stays in the visitor, not in the
 * tree.
 */
#ifndef _X3DBase_NodeVisitor_HeaderFile
#define _X3DBase_NodeVisitor_HeaderFile

#include <movri/core/Base_Macro.hxx>

namespace movri {

// Forward declarations are enough because the operations take the nodes by reference. A visitor
// that reads a node's content has to include that node's own header.
class X3DGrouping_Group;
class X3DGrouping_Transform;
class X3DShape_Shape;
class X3DShape_Appearance;
class X3DShape_Material;
class X3DShape_TwoSidedMaterial;
class X3DShape_LineProperties;
class X3DShape_FillProperties;
class X3DTexturing_ImageTexture;
class X3DTexturing_PixelTexture;
class X3DTexturing_MultiTexture;
class X3DTexturing_TextureProperties;
class X3DTexturing_TextureTransform;
class X3DTexturing_TextureCoordinate;
class X3DRendering_Coordinate;
class X3DRendering_Normal;
class X3DRendering_Color;
class X3DRendering_LineSet;
class X3DRendering_PointSet;
class X3DGeometry3D_IndexedFaceSet;

//! Visitor over X3D node trees. A node calls VisitEnter on itself; when that
//! returns true its child nodes accept the visitor in document order; then
//! VisitLeave is called on it. Leaf nodes get both calls as well (the result of
//! their VisitEnter is not used). Nodes are only read.
class MOVRICORE_EXPORT X3DBase_NodeVisitor
{
public:
    // Virtual, so that deleting a visitor through this base also destroys the derived part.
    virtual ~X3DBase_NodeVisitor();

    // Every operation is pure virtual, so adding a node kind here makes each direct subclass
    // abstract until it implements the new pair. Adding the same pair to X3DBase_VoidNodeVisitor
    // spares the visitors derived from that class.
    virtual bool VisitEnter (const X3DGrouping_Group& theNode) = 0;
    virtual void VisitLeave (const X3DGrouping_Group& theNode) = 0;
    // The children are visited between these two calls, so a visitor can enter a placement in the
    // first and drop it in the second. X3DExp_NodeBoundingBoxCalculator overrides both for this
    // kind, but only VisitEnter for the geometry kinds.
    virtual bool VisitEnter (const X3DGrouping_Transform& theNode) = 0;
    virtual void VisitLeave (const X3DGrouping_Transform& theNode) = 0;
    virtual bool VisitEnter (const X3DShape_Shape& theNode) = 0;
    virtual void VisitLeave (const X3DShape_Shape& theNode) = 0;
    virtual bool VisitEnter (const X3DShape_Appearance& theNode) = 0;
    virtual void VisitLeave (const X3DShape_Appearance& theNode) = 0;
    virtual bool VisitEnter (const X3DShape_Material& theNode) = 0;
    virtual void VisitLeave (const X3DShape_Material& theNode) = 0;
    virtual bool VisitEnter (const X3DShape_TwoSidedMaterial& theNode) = 0;
    virtual void VisitLeave (const X3DShape_TwoSidedMaterial& theNode) = 0;
    virtual bool VisitEnter (const X3DShape_LineProperties& theNode) = 0;
    virtual void VisitLeave (const X3DShape_LineProperties& theNode) = 0;
    virtual bool VisitEnter (const X3DShape_FillProperties& theNode) = 0;
    virtual void VisitLeave (const X3DShape_FillProperties& theNode) = 0;
    virtual bool VisitEnter (const X3DTexturing_ImageTexture& theNode) = 0;
    virtual void VisitLeave (const X3DTexturing_ImageTexture& theNode) = 0;
    virtual bool VisitEnter (const X3DTexturing_PixelTexture& theNode) = 0;
    virtual void VisitLeave (const X3DTexturing_PixelTexture& theNode) = 0;
    virtual bool VisitEnter (const X3DTexturing_MultiTexture& theNode) = 0;
    virtual void VisitLeave (const X3DTexturing_MultiTexture& theNode) = 0;
    virtual bool VisitEnter (const X3DTexturing_TextureProperties& theNode) = 0;
    virtual void VisitLeave (const X3DTexturing_TextureProperties& theNode) = 0;
    virtual bool VisitEnter (const X3DTexturing_TextureTransform& theNode) = 0;
    virtual void VisitLeave (const X3DTexturing_TextureTransform& theNode) = 0;
    virtual bool VisitEnter (const X3DTexturing_TextureCoordinate& theNode) = 0;
    virtual void VisitLeave (const X3DTexturing_TextureCoordinate& theNode) = 0;
    virtual bool VisitEnter (const X3DRendering_Coordinate& theNode) = 0;
    virtual void VisitLeave (const X3DRendering_Coordinate& theNode) = 0;
    virtual bool VisitEnter (const X3DRendering_Normal& theNode) = 0;
    virtual void VisitLeave (const X3DRendering_Normal& theNode) = 0;
    virtual bool VisitEnter (const X3DRendering_Color& theNode) = 0;
    virtual void VisitLeave (const X3DRendering_Color& theNode) = 0;
    virtual bool VisitEnter (const X3DRendering_LineSet& theNode) = 0;
    virtual void VisitLeave (const X3DRendering_LineSet& theNode) = 0;
    virtual bool VisitEnter (const X3DRendering_PointSet& theNode) = 0;
    virtual void VisitLeave (const X3DRendering_PointSet& theNode) = 0;
    // Returning true leads on to the coordinate, colour, normal and texture coordinate nodes, in
    // that order. A visitor that reads them through theNode's accessors can return false and not
    // meet them again.
    virtual bool VisitEnter (const X3DGeometry3D_IndexedFaceSet& theNode) = 0;
    virtual void VisitLeave (const X3DGeometry3D_IndexedFaceSet& theNode) = 0;
};

}

#endif
