#ifndef _ModelData_Color_HeaderFile
#define _ModelData_Color_HeaderFile

#include <movri/core/Base_Macro.hxx>

#include <cstddef>

namespace movri {

//! RGBA colour of four floats, each nominally in 0..1 (not clamped on input:
//! callers clamp before handing a colour to OCCT). Default: opaque black.
class MOVRICORE_EXPORT ModelData_Color
{
public:
    ModelData_Color() noexcept : myValue { 0.f, 0.f, 0.f, 1.f } {}
    ModelData_Color (float theR, float theG, float theB, float theA = 1.f) noexcept
        : myValue { theR, theG, theB, theA } {}

    float R() const noexcept { return myValue[0]; }
    float G() const noexcept { return myValue[1]; }
    float B() const noexcept { return myValue[2]; }
    float A() const noexcept { return myValue[3]; }

    //! Channel by index: 0 red, 1 green, 2 blue, 3 alpha. Throws Base_Exception for another index.
    float Value (int theIndex) const;
    void  SetValue (int theIndex, float theValue);

    void SetR (float theValue) noexcept { myValue[0] = theValue; }
    void SetG (float theValue) noexcept { myValue[1] = theValue; }
    void SetB (float theValue) noexcept { myValue[2] = theValue; }
    void SetA (float theValue) noexcept { myValue[3] = theValue; }

    //! The four channels, red first.
    const float* Data() const noexcept { return myValue; }

    //! True when every channel is a finite number.
    bool IsFinite() const noexcept;
    //! Throws Base_Exception, naming theCall, when a channel is not a finite number.
    void CheckFinite (const char* theCall) const;

    bool operator== (const ModelData_Color& theOther) const noexcept
    {
        return myValue[0] == theOther.myValue[0] && myValue[1] == theOther.myValue[1]
            && myValue[2] == theOther.myValue[2] && myValue[3] == theOther.myValue[3];
    }
    bool operator!= (const ModelData_Color& theOther) const noexcept { return !(*this == theOther); }

private:
    float myValue[4];
};

//! Hash agreeing with ModelData_Color::operator==.
struct MOVRICORE_EXPORT ModelData_ColorHash
{
    std::size_t operator() (const ModelData_Color& theColor) const noexcept;
};

}

#endif
