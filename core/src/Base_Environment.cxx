/*
 * Reads on/off settings from environment variables, falling back to the caller's default when a
 * variable is unset or its value is not recognised.
 */
#include <movri/core/Base_Environment.hxx>

#include <movri/core/Base_Exception.hxx>

#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace movri {

bool Base_Environment::ParseBool (const char* theValue, bool theDefault) noexcept
{
    if (!theValue) {
        return theDefault;
    }
    static const char* const THE_TRUE[]  = { "1", "true", "yes", "on" };
    static const char* const THE_FALSE[] = { "0", "false", "no", "off" };
    // The whole word must match, in any letter case: "YES" is true, while "2" or "yes " with a
    // trailing space gives the default.
    for (const char* aWord : THE_TRUE) {
        if (::strcasecmp (theValue, aWord) == 0) {
            return true;
        }
    }
    for (const char* aWord : THE_FALSE) {
        if (::strcasecmp (theValue, aWord) == 0) {
            return false;
        }
    }
    return theDefault;
}

bool Base_Environment::BoolEnvVar (const char* theName, bool theDefault)
{
    // A missing name is a caller's error and throws, whereas an unset variable reaches ParseBool
    // as null and gives the default.
    if (!theName || !*theName) {
        throw Base_Exception ("Base_Environment::BoolEnvVar: empty variable name");
    }
    return ParseBool (std::getenv (theName), theDefault);
}

}
