/*
 * Anchors the abstract builder's virtual destructor in one translation unit.
 */
#include "DrawingLabelSetBuilder.hxx"

namespace movri {
namespace internal {

DrawingLabelSetBuilder::~DrawingLabelSetBuilder() = default;

}
}
