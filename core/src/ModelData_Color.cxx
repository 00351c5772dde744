/*
 * Gives checked access to the four channels of a colour, tests them for finite values and hashes
 * them. A bad index throws, while the channel values are tested only where CheckFinite() or
 * IsFinite() is called.
 */
#include <movri/core/ModelData_Color.hxx>

#include <movri/core/Base_Exception.hxx>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

namespace movri {

float ModelData_Color::Value (int theIndex) const
{
    if (theIndex < 0 || theIndex > 3) {
        throw Base_Exception ("ModelData_Color: channel index " + std::to_string (theIndex) + " is out of range 0..3");
    }
    return myValue[theIndex];
}

// Stores the value as given, so NaN, infinity and numbers outside 0 to 1 are kept.
void ModelData_Color::SetValue (int theIndex, float theValue)
{
    if (theIndex < 0 || theIndex > 3) {
        throw Base_Exception ("ModelData_Color: channel index " + std::to_string (theIndex) + " is out of range 0..3");
    }
    myValue[theIndex] = theValue;
}

bool ModelData_Color::IsFinite() const noexcept
{
    return std::isfinite (myValue[0]) && std::isfinite (myValue[1]) && std::isfinite (myValue[2]) && std::isfinite (myValue[3]);
}

// The caller passes its own name, which begins the message and shows where the colour was refused.
void ModelData_Color::CheckFinite (const char* theCall) const
{
    if (!IsFinite()) {
        throw Base_Exception (std::string (theCall) + ": a colour channel is not a finite number");
    }
}

std::size_t ModelData_ColorHash::operator() (const ModelData_Color& theColor) const noexcept
{
    std::size_t aSeed = 0;
    for (int i = 0; i < 4; ++i) {
        // +0.f folds -0 into 0 so that equal colours hash alike.
        const float aValue = theColor.Data()[i] + 0.f;
        // The running seed is mixed into each step, so the order of the channels matters as well
        // as their values.
        aSeed ^= std::hash<float>() (aValue) + 0x9e3779b97f4a7c15ULL + (aSeed << 6) + (aSeed >> 2);
    }
    return aSeed;
}

}
