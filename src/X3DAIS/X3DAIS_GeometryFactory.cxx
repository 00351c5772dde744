/*
 * Defines the factory's destructor out of line with the default behaviour.
 */
#include <movri/X3DAIS_GeometryFactory.hxx>

namespace movri {
namespace internal {

X3DAIS_GeometryFactory::~X3DAIS_GeometryFactory() = default;

}
}
