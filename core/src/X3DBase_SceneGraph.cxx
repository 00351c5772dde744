#include <movri/core/X3DBase_SceneGraph.hxx>

#include <movri/core/Base_Exception.hxx>

#include <atomic>
#include <cmath>

namespace movri {

namespace {
// Constant-initialised, so it is valid before any dynamic initialisation
// of libraries that read it while loading.
std::atomic<double> theUnitCoef { 1.0 };
}

double X3DBase_SceneGraph::UnitCoef()
{
    return theUnitCoef.load (std::memory_order_relaxed);
}

void X3DBase_SceneGraph::SetUnitCoef (double theCoef)
{
    if (!std::isfinite (theCoef) || theCoef <= 0.0) {
        throw Base_Exception ("X3DBase_SceneGraph::SetUnitCoef: the unit coefficient must be a finite value above 0");
    }
    theUnitCoef.store (theCoef, std::memory_order_relaxed);
}

}
