/*
 * Defines the OCCT run-time type information for the progress indicator.
 */
#include "ModelAlgo_BRepMesherProgress.hxx"

IMPLEMENT_STANDARD_RTTIEXT (movri::ModelAlgo_BRepMesherProgress, Message_ProgressIndicator)
