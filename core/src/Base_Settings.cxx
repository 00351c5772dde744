/*
 * Keeps boolean settings by integer id behind a mutex; an id that is not set reads as the default
 * the caller passes.
 */
#include <movri/core/Base_Settings.hxx>

namespace movri {

Base_Settings& Base_Settings::Default()
{
    // Never destroyed, so code running at exit can still read settings.
    static Base_Settings* const THE_SETTINGS = new Base_Settings();
    return *THE_SETTINGS;
}

bool Base_Settings::BoolValue (int theId, bool theDefault) const
{
    std::lock_guard<std::mutex> aGuard (myMutex);
    const auto anIter = myBoolValues.find (theId);
    return anIter == myBoolValues.end() ? theDefault : anIter->second;
}

void Base_Settings::SetBoolValue (int theId, bool theValue)
{
    std::lock_guard<std::mutex> aGuard (myMutex);
    myBoolValues[theId] = theValue;
}

void Base_Settings::Unset (int theId)
{
    std::lock_guard<std::mutex> aGuard (myMutex);
    myBoolValues.erase (theId);
}

}
