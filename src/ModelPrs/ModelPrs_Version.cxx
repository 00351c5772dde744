/*
 * Exports the version string under an unmangled C name; callers must not free it.
 */
#include <movri/ModelPrs_Macro.hxx>

extern "C" MOVRIVIEW_EXPORT const char* movri_view_version()
{
    return "0.1.0";
}
