/*
 * Registers the owner class with OCCT's runtime type system and defines its destructor.
 */
#include <movri/ModelPrs_OCCInteractiveObjectOwner.hxx>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCInteractiveObjectOwner, Standard_Transient)

ModelPrs_OCCInteractiveObjectOwner::~ModelPrs_OCCInteractiveObjectOwner() = default;

}
}
