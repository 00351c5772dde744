// render_plain: the render example's job done by a plain OCCT program, to time
// whole processes side by side (see compare_processes.sh):
//
//   render_plain [--size WxH] [--times] [--whole] [--triangulation] --out out.png model.brep|model.stl
//
// --times prints the split of the wall time to stderr. --whole shows a B-rep
// file's shape as one AIS_Shape, as a plain OCCT user writes it for a file.
// --triangulation draws an STL file as a plain OCCT user would: RWStl's
// triangulation with computed node normals as one AIS_Triangulation (mesh:
// the normals). Needs an X server. The exit status is 0 when the image was written.

#include "PlainRender.hxx"

#include <chrono>
#include <cstdio>
#include <string>

int main (int argc, char** argv)
{
    unsigned int aWidth = 1280, aHeight = 960;
    std::string anOut = "render.png", aModel;
    bool isTimed = false, isTriangulation = false, isWhole = false;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--size" && i + 1 < argc) {
            if (std::sscanf (argv[++i], "%ux%u", &aWidth, &aHeight) != 2 || aWidth == 0 || aHeight == 0) {
                std::fprintf (stderr, "render_plain: bad size %s\n", argv[i]);
                return 2;
            }
        } else if (anArg == "--times") {
            isTimed = true;
        } else if (anArg == "--triangulation") {
            isTriangulation = true;
        } else if (anArg == "--whole") {
            isWhole = true;
        } else if (anArg == "--out" && i + 1 < argc) {
            anOut = argv[++i];
        } else {
            aModel = anArg;
        }
    }
    if (aModel.empty()) {
        std::fprintf (stderr, "usage: render_plain [--size WxH] [--times] [--whole] [--triangulation] --out out.png model.brep|model.stl\n");
        return 2;
    }
    const auto aStart = std::chrono::steady_clock::now();
    PlainTimes aTimes;
    const PlainRenderer aRenderer;
    const double aDriver = std::chrono::duration<double> (std::chrono::steady_clock::now() - aStart).count();
    const bool isRendered = isTriangulation ? aRenderer.RenderTriangulation (aModel, anOut, aWidth, aHeight, aTimes)
                                            : aRenderer.Render (aModel, anOut, aWidth, aHeight, aTimes, isWhole);
    if (!isRendered) {
        std::fprintf (stderr, "render_plain: cannot render %s\n", aModel.c_str());
        return 1;
    }
    if (isTimed) {
        const double aRelease = std::chrono::duration<double> (std::chrono::steady_clock::now() - aTimes.Written).count();
        std::fprintf (stderr, "render_plain: ms driver %.1f read %.1f mesh %.1f view %.1f prs %.1f fit %.1f render %.1f encode %.1f release %.1f\n",
                      1e3 * aDriver, 1e3 * aTimes.Read, 1e3 * aTimes.Mesh, 1e3 * aTimes.View, 1e3 * aTimes.Presentations,
                      1e3 * aTimes.Framing, 1e3 * aTimes.Render, 1e3 * aTimes.Encode, 1e3 * aRelease);
    }
    return 0;
}
