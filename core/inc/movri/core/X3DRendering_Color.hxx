#ifndef _X3DRendering_Color_HeaderFile
#define _X3DRendering_Color_HeaderFile

#include <movri/core/X3DRendering_X3DColorNode.hxx>

#include <NCollection_Vec4.hxx>

#include <vector>

namespace movri {

class ModelData_Color;

//! A list of RGBA colours (floats 0..1, 0-based), one per vertex of the
//! geometry that holds it (a vertex past the end takes the last colour).
class MOVRICORE_EXPORT X3DRendering_Color : public X3DRendering_X3DColorNode
{
    DEFINE_STANDARD_RTTIEXT (X3DRendering_Color, X3DRendering_X3DColorNode)
public:
    X3DRendering_Color() = default;
    ~X3DRendering_Color() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    int Size() const { return static_cast<int> (myColors.size()); }
    bool IsEmpty() const { return myColors.empty(); }
    //! Throws Standard_OutOfRange outside 0..Size()-1.
    ModelData_Color Value (int theIndex) const;
    //! Throws Standard_OutOfRange outside 0..Size()-1.
    const NCollection_Vec4<float>& RGBA (int theIndex) const;
    //! Appends a colour; channels are clamped to 0..1 (NaN becomes 0).
    void Append (const ModelData_Color& theColor);
    void Append (const NCollection_Vec4<float>& theRGBA);

private:
    std::vector<NCollection_Vec4<float>> myColors;
};

}

#endif
