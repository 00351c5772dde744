#ifndef _X3DShape_LineProperties_HeaderFile
#define _X3DShape_LineProperties_HeaderFile

#include <movri/core/X3DCore_X3DNode.hxx>

namespace movri {

//! Line drawing properties. Applied is true by default; linetype is the
//! integer line-type code (1 solid by default); a linewidth scale factor of 0
//! (the default) means the default width.
class MOVRICORE_EXPORT X3DShape_LineProperties : public X3DCore_X3DNode
{
    DEFINE_STANDARD_RTTIEXT (X3DShape_LineProperties, X3DCore_X3DNode)
public:
    X3DShape_LineProperties() = default;
    ~X3DShape_LineProperties() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    bool Applied() const { return myApplied; }
    void SetApplied (bool theValue) { myApplied = theValue; }

    int Linetype() const { return myLinetype; }
    void SetLinetype (int theValue) { myLinetype = theValue; }

    float LinewidthScaleFactor() const { return myLinewidthScaleFactor; }
    void SetLinewidthScaleFactor (float theValue) { myLinewidthScaleFactor = theValue; }

private:
    bool  myApplied = true;
    int   myLinetype = 1;
    float myLinewidthScaleFactor = 0.0f;
};

}

#endif
