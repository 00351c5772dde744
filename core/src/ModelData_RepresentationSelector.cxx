/*
 * Defines the destructor of the selector base class out of line.
 */
#include <movri/core/ModelData_RepresentationSelector.hxx>

namespace movri {

ModelData_RepresentationSelector::~ModelData_RepresentationSelector() = default;

}
