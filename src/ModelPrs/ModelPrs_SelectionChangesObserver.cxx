/*
 * Defines the observer's destructor out of line, so one translation unit holds it.
 */
#include <movri/ModelPrs_SelectionChangesObserver.hxx>

namespace movri {

ModelPrs_SelectionChangesObserver::~ModelPrs_SelectionChangesObserver() = default;

}
