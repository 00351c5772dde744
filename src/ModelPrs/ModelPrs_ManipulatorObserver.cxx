/*
 * Gives the manipulator observer's destructor its single out-of-line definition.
 */
#include <movri/ModelPrs_ManipulatorObserver.hxx>

namespace movri {

ModelPrs_ManipulatorObserver::~ModelPrs_ManipulatorObserver() = default;

}
