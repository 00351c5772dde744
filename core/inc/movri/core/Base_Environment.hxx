#ifndef _Base_Environment_HeaderFile
#define _Base_Environment_HeaderFile

#include <movri/core/Base_Macro.hxx>

namespace movri {

//! Reads the process environment.
class MOVRICORE_EXPORT Base_Environment
{
public:
    //! A boolean variable: "1", "true", "yes", "on" in any case are true;
    //! "0", "false", "no", "off" are false; anything else, or unset, gives
    //! theDefault. Throws Base_Exception for a null or empty name.
    static bool BoolEnvVar (const char* theName, bool theDefault);

    //! Parses a text by the same table; null or unknown text gives theDefault.
    static bool ParseBool (const char* theValue, bool theDefault) noexcept;
};

}

#endif
