/*
 * Turns each gesture callback into one line of text and appends it to a public list, so that a
 * test can compare the whole sequence with expected strings. The callbacks format their points and
 * numbers through two static helpers and hand the finished line to one append method. The list
 * keeps the order of the calls and is not cleared here, so a test that wants a fresh start must
 * empty it itself.
 */
#ifndef _movri_tests_RecordingListener_HeaderFile
#define _movri_tests_RecordingListener_HeaderFile

// A gesture listener that records every callback as one line of text.

#include <movri/ModelPrs_GestureDetectorListener.hxx>
#include <movri/core/ModelData_Point2d.hxx>

#include <cstdio>
#include <string>
#include <vector>

namespace movri {
namespace test {

class RecordingListener : public internal::ModelPrs_GestureDetectorListener
{
public:
    std::vector<std::string> myCalls;

    // %g keeps six significant digits and drops trailing zeros: (10, 0.5) gives "(10,0.5)", while
    // 1.0000001 prints as 1.
    static std::string P (const ModelData_Point2d& thePoint)
    {
        char aBuffer[64];
        std::snprintf (aBuffer, sizeof (aBuffer), "(%g,%g)", thePoint.X(), thePoint.Y());
        return aBuffer;
    }
    // Four fixed decimals absorb rounding noise: 1.5 gives "1.5000" and 0.99999 gives "1.0000".
    static std::string N (double theValue)
    {
        char aBuffer[32];
        std::snprintf (aBuffer, sizeof (aBuffer), "%.4f", theValue);
        return aBuffer;
    }
    void add (const std::string& theCall) { myCalls.push_back (theCall); }

    void OnMoveTo (internal::ModelPrs_GestureState s, const ModelData_Point2d& p) override
    { add ("MoveTo " + std::to_string (s) + " " + P (p)); }
    void OnUnhighlight (const ModelData_Point2d& p) override { add ("Unhighlight " + P (p)); }
    // The state prints as its enumerator's integer value and the two points follow with no space
    // between them, as in "Pan 1 (0,0)(5,5)".
    void OnPan (internal::ModelPrs_GestureState s, const ModelData_Point2d& a, const ModelData_Point2d& b) override
    { add ("Pan " + std::to_string (s) + " " + P (a) + P (b)); }
    void OnRotate (internal::ModelPrs_GestureState s, const ModelData_Point2d& a, const ModelData_Point2d& b) override
    { add ("Rotate " + std::to_string (s) + " " + P (a) + P (b)); }
    void OnZoom (internal::ModelPrs_GestureState s, const ModelData_Point2d& a, const ModelData_Point2d& b) override
    { add ("Zoom " + std::to_string (s) + " " + P (a) + P (b)); }
    void OnZoomAtPoint (internal::ModelPrs_GestureState s, const ModelData_Point2d& p, double f) override
    { add ("ZoomAt " + std::to_string (s) + " " + P (p) + " " + N (f)); }
    void OnTap (const ModelData_Point2d& p, int m) override { add ("Tap " + P (p) + " " + std::to_string (m)); }
    void OnContextMenu (const ModelData_Point2d& p, int m) override { add ("Menu " + P (p) + " " + std::to_string (m)); }
    void OnTurn (internal::ModelPrs_GestureState s, const ModelData_Point2d& p, double a) override
    { add ("Turn " + std::to_string (s) + " " + P (p) + " " + N (a)); }
    void OnGesture (const ModelData_Point2d& d, double f, double a) override
    { add ("Gesture " + P (d) + " " + N (f) + " " + N (a)); }
    void OnSelection (internal::ModelPrs_GestureState s, const ModelData_Point2d& a, const ModelData_Point2d& b) override
    { add ("Selection " + std::to_string (s) + " " + P (a) + P (b)); }
};

}
}

#endif
