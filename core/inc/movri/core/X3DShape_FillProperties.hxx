#ifndef _X3DShape_FillProperties_HeaderFile
#define _X3DShape_FillProperties_HeaderFile

#include <movri/core/X3DCore_X3DNode.hxx>

#include <NCollection_Vec4.hxx>

namespace movri {

class ModelData_Color;

//! Area filling properties. Filled and hatched are true by default; hatch
//! styles 1 horizontal, 2 vertical, 3 diagonal 45, 4 diagonal 135, 5 grid,
//! 6 diagonal grid (1 by default); hatch colour white by default.
class MOVRICORE_EXPORT X3DShape_FillProperties : public X3DCore_X3DNode
{
    DEFINE_STANDARD_RTTIEXT (X3DShape_FillProperties, X3DCore_X3DNode)
public:
    X3DShape_FillProperties() = default;
    ~X3DShape_FillProperties() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    bool Filled() const { return myFilled; }
    void SetFilled (bool theValue) { myFilled = theValue; }

    bool Hatched() const { return myHatched; }
    void SetHatched (bool theValue) { myHatched = theValue; }

    int HatchStyle() const { return myHatchStyle; }
    void SetHatchStyle (int theValue) { myHatchStyle = theValue; }

    ModelData_Color HatchColor() const;
    void SetHatchColor (const ModelData_Color& theColor);

private:
    bool                    myFilled = true;
    bool                    myHatched = true;
    int                     myHatchStyle = 1;
    NCollection_Vec4<float> myHatchColor = NCollection_Vec4<float> (1.0f, 1.0f, 1.0f, 1.0f);
};

}

#endif
