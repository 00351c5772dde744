#ifndef _RenderOptions_HeaderFile
#define _RenderOptions_HeaderFile

#include <movri/ModelPrs_CameraPositionType.hxx>
#include <movri/ModelPrs_DisplayMode.hxx>
#include <movri/core/ModelData_Color.hxx>

#include <iosfwd>
#include <string>

//! Largest image side the arguments accept; the OpenGL implementation's own
//! limit is checked once its context exists.
constexpr unsigned int THE_MAX_IMAGE_SIDE = 65536;

//! What the render example draws when it is given no model file.
enum class RenderDemo
{
    Assembly, //!< the demo assembly with its PMI note
    Drawing   //!< the demo drawing sheet, seen from the top unless a view is given
};

//! What the render example is asked to do.
struct RenderOptions
{
    unsigned int                      Width = 1280, Height = 960;
    movri::ModelPrs_CameraPositionType View = movri::ModelPrs_CMT_Default;
    movri::ModelPrs_DisplayMode        Mode = movri::ModelPrs_DM_ShadedWithBoundaries;
    std::string                        Out = "render.png";
    std::string                        Model;  //!< empty: the built-in demo of Demo
    RenderDemo                         Demo = RenderDemo::Assembly;
    bool                               HasBackground = false;
    movri::ModelData_Color             Top, Bottom;
};

enum class RenderArguments
{
    Run,   //!< the options are complete
    Help,  //!< usage was printed on the output stream
    Bad    //!< a message was printed on the error stream
};

//! Parses the whole command line; every argument is checked before anything runs.
RenderArguments ParseRenderArguments (int argc, const char* const* argv, RenderOptions& theOptions,
                                      std::ostream& theOutput, std::ostream& theErrors);

void PrintRenderUsage (std::ostream& theStream);

//! True for a text of one or more decimal digits and nothing else (no sign, no space).
bool IsDecimalDigits (const std::string& theText);

//! What a "WxH" text holds.
enum class ImageSizeText
{
    Good,       //!< two sides of digits, each within the digits a side may have
    Malformed,  //!< not two sides of digits only
    TooLarge    //!< digits, but a side beyond any limit (more than six digits)
};

//! Parses "WxH" with each side of digits only (at most six); the range is
//! checked once the OpenGL limit is known. The sides are set when Good.
ImageSizeText ParseImageSize (const std::string& theText, unsigned int& theWidth, unsigned int& theHeight);

//! Empty when thePath may be the model file argument (theIsFirst: no model
//! was given before), else the message.
std::string ModelArgumentError (const std::string& thePath, bool theIsFirst);

#endif
