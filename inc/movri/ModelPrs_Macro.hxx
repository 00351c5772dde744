#ifndef _ModelPrs_Macro_HeaderFile
#define _ModelPrs_Macro_HeaderFile

// Symbol export of the visualisation library: everything is hidden by default
// and exported classes and functions carry MOVRIVIEW_EXPORT.
#define MOVRIVIEW_EXPORT __attribute__((visibility("default")))

#endif
