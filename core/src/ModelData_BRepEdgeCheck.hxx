#ifndef _ModelData_BRepEdgeCheck_HeaderFile
#define _ModelData_BRepEdgeCheck_HeaderFile

#include <TopoDS_Edge.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <string>

class TopoDS_Shape;

namespace movri {

//! Checks the edges of a shape OCCT's reader made for what OCCT's algorithms
//! take for granted of them:
//! - each curve of an edge (in space or on a face) has a range that runs
//!   forwards: OCCT's curve adaptors throw on a range whose first parameter
//!   lies above its last, wherever the edge is boxed, meshed or drawn;
//! - each curve of an edge on a face follows the edge's curve in space: the
//!   face's boundary in its surface's parameters is then the edge, and OCCT's
//!   mesher can spend minutes triangulating one that is not (curves taken from
//!   another face, say). A curve on a face is far from its edge when a point
//!   of it, placed on the surface, lies farther from the edge's curve than
//!   THE_TOLERANCE_FACTOR times the edge's tolerance and a THE_MODEL_SHARE of
//!   the model's size: sound models keep within a few tolerances.
class ModelData_BRepEdgeCheck
{
public:
    //! The first edge of theShape (whose faces are theFaces) found at fault,
    //! and in theProblem what is wrong with it, in words that follow a naming
    //! of the edge ("the edge at line 12 ..."); a null edge when none is.
    static TopoDS_Edge Problem (const TopoDS_Shape&               theShape,
                                const TopTools_IndexedMapOfShape& theFaces,
                                std::string&                      theProblem);

    //! How many of its tolerances a sampled point of a curve on a face may lie from the edge's curve...
    static constexpr double THE_TOLERANCE_FACTOR = 100.;
    //! ...and which share of the model's size (the diagonal of its vertices' box).
    static constexpr double THE_MODEL_SHARE = 1e-3;
    //! Points sampled along each curve on a face, none at its ends (where the vertices' tolerances hold).
    static constexpr int THE_SAMPLES = 7;
};

}

#endif
