#ifndef _Base_Macro_HeaderFile
#define _Base_Macro_HeaderFile

// Symbol export of the core library: everything is hidden by default and
// exported classes and functions carry MOVRICORE_EXPORT.
#if defined(MOVRICORE_BUILD)
#define MOVRICORE_EXPORT __attribute__((visibility("default")))
#else
#define MOVRICORE_EXPORT __attribute__((visibility("default")))
#endif


#endif
