#ifndef _ModelData_BRepParallelCheck_HeaderFile
#define _ModelData_BRepParallelCheck_HeaderFile

#include <Bnd_Box.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace movri {

//! The checks of a B-rep shape the reader made, run side by side over the
//! shape's faces, edges or bodies while telling the fault a check of one item
//! after another would find first. The work goes to threads of its own, which
//! end before a check returns, as the reader's other threads do.
class ModelData_BRepParallelCheck
{
public:
    //! The lowest index below theCount whose item theTest (index, fault) finds
    //! at fault (returning true and filling the fault), with that fault in
    //! theFault; theCount when none is. Items are tested side by side, and
    //! each once at most: those past a fault already found are skipped, and
    //! every item before the one told has been tested. An exception a test
    //! throws is thrown again when no item before it is at fault.
    template <class Fault, class Test>
    static std::size_t FirstFault (std::size_t theCount, const Test& theTest, Fault& theFault)
    {
        std::atomic<std::size_t> aFirst (theCount);
        std::mutex               aMutex;
        std::exception_ptr       aFailure;
        sideBySide (theCount, aFirst, [&] (std::size_t theIndex) {
            Fault aFault;
            std::exception_ptr anException;
            try {
                if (!theTest (theIndex, aFault)) {
                    return;
                }
            } catch (...) {
                anException = std::current_exception();
            }
            const std::lock_guard<std::mutex> aLock (aMutex);
            if (theIndex < aFirst.load()) {
                theFault = std::move (aFault);
                aFailure = anException;
                aFirst.store (theIndex);
            }
        });
        if (aFailure) {
            std::rethrow_exception (aFailure);
        }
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
        struct NoFault
        {};
        NoFault aNone;
        FirstFault (theBodies.size(), [&] (std::size_t theIndex, NoFault&) {
            theAdd (theBodies[theIndex], aBoxes[theIndex]);
            return false;
        }, aNone);
        Bnd_Box aBox;
        for (const Bnd_Box& aBodyBox : aBoxes) {
            aBox.Add (aBodyBox);
        }
        return aBox;
    }

private:
    //! Items taken by a thread at a time.
    static constexpr std::size_t THE_GRAIN = 16;

    //! Runs theItem (index) for each index below theCount and below theEnd
    //! as it stands, on this thread and as many more as there are cores.
    template <class Item>
    static void sideBySide (std::size_t theCount, const std::atomic<std::size_t>& theEnd, const Item& theItem)
    {
        // Asking how many cores there are takes long.
        static const unsigned THE_NB_CORES = std::max (1u, std::thread::hardware_concurrency());
        const std::size_t aNbChunks = (theCount + THE_GRAIN - 1) / THE_GRAIN;
        std::atomic<std::size_t> aNext (0);
        const auto aWork = [&]() {
            for (std::size_t aChunk = aNext++; aChunk < aNbChunks; aChunk = aNext++) {
                const std::size_t anEnd = std::min (theCount, (aChunk + 1) * THE_GRAIN);
                for (std::size_t i = aChunk * THE_GRAIN; i < anEnd && i < theEnd.load(); ++i) {
                    theItem (i);
                }
            }
        };
        std::vector<std::thread> aThreads;
        const std::size_t aNbThreads = std::min<std::size_t> (THE_NB_CORES, aNbChunks);
        for (std::size_t i = 1; i < aNbThreads; ++i) {
            try {
                aThreads.emplace_back (aWork);
            } catch (const std::system_error&) {
                break;                                 // no more threads to be had: fewer do the work
            }
        }
        aWork();
        for (std::thread& aThread : aThreads) {
            aThread.join();
        }
    }
};

}

#endif
