// render: renders a model to an image file off screen.
//
//   render [--size WxH] [--view iso|front|back|top|bottom|left|right]
//          [--mode shaded|edges|wireframe] [--background RRGGBB[,RRGGBB]]
//          [--out out.png] [--demo assembly|drawing] [--] [model.brep|model.rle|model.stl]
//
// Without a model file it renders a demo assembly built in code. Needs an X
// server (run under xvfb-run on a machine without one). Progress goes to
// stderr; Ctrl-C while the bodies mesh or the presentations build cancels.
// The exit status is 0 when the image was written, 1 when the model cannot be
// read or has nothing to draw, memory runs out or rendering fails, and 2 for
// bad arguments (the image file's extension among them). A written image is
// followed by a line with the split of the time by step.

#include "RenderJob.hxx"
#include "RenderOptions.hxx"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__)
//! How far glibc grows a heap beyond what one allocation needs. By default a
//! thread's heap is made usable a page at a time, each page a system call
//! that flushes the address translations of all the job's threads: on a scene
//! of thousands of parts, built and shown on every core, that came to a tenth
//! of the job. At 64 MiB, the size of a thread's heap, each heap is made
//! usable whole when it is created; the reserve costs memory only once used.
constexpr int THE_HEAP_GROWTH_BYTES = 64 << 20;
#endif

volatile std::sig_atomic_t THE_INTERRUPTED = 0;

extern "C" void OnInterrupt (int)
{
    THE_INTERRUPTED = 1;
}

}

int main (int argc, char** argv)
{
#if defined(__GLIBC__)
    mallopt (M_TOP_PAD, THE_HEAP_GROWTH_BYTES);
#endif
    RenderOptions anOptions;
    switch (ParseRenderArguments (argc, argv, anOptions, std::cout, std::cerr)) {
        case RenderArguments::Help:
            return RenderExit_Written;
        case RenderArguments::Bad:
            PrintRenderUsage (std::cerr);
            return RenderExit_BadArgument;
        case RenderArguments::Run:
            break;
    }
    std::signal (SIGINT, OnInterrupt);
    RenderHooks aHooks;
    aHooks.Log = &std::cerr;
    aHooks.IsInterrupted = []() { return THE_INTERRUPTED != 0; };
    RenderTimes aTimes;
    aHooks.Times = &aTimes;
    aHooks.IsEndOfProcess = true;
    const int aStatus = RunRender (anOptions, std::cerr, aHooks);
    if (aStatus == RenderExit_Written) {
        char aLine[256];
        std::snprintf (aLine, sizeof (aLine),
                       "render: ms read %.1f scene %.1f mesh %.1f view %.1f prs %.1f fit %.1f render %.1f encode %.1f release %.1f\n",
                       1e3 * aTimes.Read, 1e3 * aTimes.Scene, 1e3 * aTimes.Mesh, 1e3 * aTimes.View, 1e3 * aTimes.Presentations,
                       1e3 * aTimes.Framing, 1e3 * aTimes.Render, 1e3 * aTimes.Encode, 1e3 * aTimes.Release);
        std::cerr << aLine;
    }
    // The job's scene is let go by the end of the process (see IsEndOfProcess).
    std::cout.flush();
    std::cerr.flush();
    std::fflush (nullptr);
    std::_Exit (aStatus);
}
