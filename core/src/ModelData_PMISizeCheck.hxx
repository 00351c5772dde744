#ifndef _ModelData_PMISizeCheck_HeaderFile
#define _ModelData_PMISizeCheck_HeaderFile

#include <movri/core/Base_Exception.hxx>

#include <cmath>
#include <locale>
#include <sstream>

namespace movri {

//! Refuses a PMI size (of a text's font, of a symbol) that cannot lay
//! anything out: not positive or not finite. theWhat names the call and the
//! size, as in "ModelData_PMITextComponent: the font size".
inline void ModelData_CheckPMISize (const char* theWhat, float theSize)
{
    if (theSize > 0.f && std::isfinite (theSize)) {
        return;
    }
    std::ostringstream aMessage;
    aMessage.imbue (std::locale::classic());
    aMessage << theWhat << " " << theSize << " is not a positive finite number";
    throw Base_Exception (aMessage.str());
}

}

#endif
