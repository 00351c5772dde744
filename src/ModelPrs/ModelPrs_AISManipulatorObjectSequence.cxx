/*
 * Gives the shared sequence of attached objects its runtime type information and its destructor.
 */
#include <movri/ModelPrs_AISManipulatorObjectSequence.hxx>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_AISManipulatorObjectSequence, Standard_Transient)

ModelPrs_AISManipulatorObjectSequence::~ModelPrs_AISManipulatorObjectSequence() = default;

}
}
