#ifndef _ModelData_DrawingLayer_HeaderFile
#define _ModelData_DrawingLayer_HeaderFile

#include <movri/core/Base_PublicObject.hxx>

namespace movri {

class Base_UTF16String;

//! A named layer of a drawing; elements on an invisible layer are hidden.
//! Null by default; the name constructor makes a visible layer.
class MOVRICORE_EXPORT ModelData_DrawingLayer : public Base_PublicObject
{
public:
    ModelData_DrawingLayer() noexcept = default;
    explicit ModelData_DrawingLayer (const Base_UTF16String& theName, bool theIsVisible = true);

    Base_UTF16String Name() const;
    //! True for a null layer.
    bool IsVisible() const;
    //! Throws Base_Exception on a null layer.
    void SetVisible (bool theIsVisible);
};

}

#endif
