#ifndef _ModelData_BRepParallelCheck_HeaderFile
#define _ModelData_BRepParallelCheck_HeaderFile

#include <Bnd_Box.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shape.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

namespace movri {

//! The checks of a B-rep shape the reader made, run side by side over the
//! shape's faces, edges or bodies while telling the fault a check of one item
//! after another would find first.
class ModelData_BRepParallelCheck
{
public:
    //! The lowest index below theCount whose item theTest (index, fault) finds
    //! at fault (returning true and filling the fault), with that fault in
    //! theFault; theCount when none is. Items are tested side by side, and
    //! each once at most: those past a fault already found are skipped, and
    //! every item before the one told has been tested.
    template <class Fault, class Test>
    static std::size_t FirstFault (std::size_t theCount, const Test& theTest, Fault& theFault)
    {
        std::atomic<std::size_t> aFirst (theCount);
        std::mutex               aMutex;
        tbb::parallel_for (tbb::blocked_range<std::size_t> (0, theCount), [&] (const tbb::blocked_range<std::size_t>& theRange) {
            for (std::size_t i = theRange.begin(); i != theRange.end() && i < aFirst.load (std::memory_order_relaxed); ++i) {
                Fault aFault;
                if (!theTest (i, aFault)) {
                    continue;
                }
                const std::lock_guard<std::mutex> aLock (aMutex);
                if (i < aFirst.load (std::memory_order_relaxed)) {
                    theFault = std::move (aFault);
                    aFirst.store (i, std::memory_order_relaxed);
                }
                return;
            }
        });
        return aFirst.load();
    }

    //! The shapes of theShape below its compounds, located and oriented as a
    //! walk of the whole shape meets them, in that walk's order: the
    //! shape itself when it is no compound.
    static std::vector<TopoDS_Shape> Bodies (const TopoDS_Shape& theShape)
    {
        std::vector<TopoDS_Shape> aBodies;
        if (theShape.IsNull()) {
            return aBodies;
        }
        if (theShape.ShapeType() != TopAbs_COMPOUND) {
            aBodies.push_back (theShape);
            return aBodies;
        }
        // A walk of its own: compounds may nest deeper than a thread's stack.
        std::vector<TopoDS_Iterator> aWalk;
        aWalk.emplace_back (theShape);
        while (!aWalk.empty()) {
            TopoDS_Iterator& anIt = aWalk.back();
            if (!anIt.More()) {
                aWalk.pop_back();
                continue;
            }
            const TopoDS_Shape aChild = anIt.Value();
            anIt.Next();
            if (aChild.ShapeType() == TopAbs_COMPOUND) {
                aWalk.emplace_back (aChild);
            } else {
                aBodies.push_back (aChild);
            }
        }
        return aBodies;
    }

    //! The box of what theAdd (body, box) adds to a box for each of theBodies,
    //! the bodies taken side by side: a box of points is the same whichever
    //! order they come in.
    template <class Add>
    static Bnd_Box Box (const std::vector<TopoDS_Shape>& theBodies, const Add& theAdd)
    {
        std::vector<Bnd_Box> aBoxes (theBodies.size());
        tbb::parallel_for (std::size_t (0), theBodies.size(), [&] (std::size_t theIndex) { theAdd (theBodies[theIndex], aBoxes[theIndex]); });
        Bnd_Box aBox;
        for (const Bnd_Box& aBodyBox : aBoxes) {
            aBox.Add (aBodyBox);
        }
        return aBox;
    }
};

}

#endif
