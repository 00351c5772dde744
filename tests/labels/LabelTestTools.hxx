#ifndef _LabelTestTools_HeaderFile
#define _LabelTestTools_HeaderFile

#include "ModelPrs_FontRegistration.hxx"

#include <movri/ModelPrs_LabelData.hxx>

#include <memory>
#include <mutex>

namespace movri {
namespace test {

//! Registers the embedded fonts once per process, as the first scene would.
inline void RegisterLabelFonts()
{
    static std::once_flag aFlag;
    std::call_once (aFlag, []() { internal::ModelPrs_FontRegistration::RegisterEmbeddedFonts(); });
}

//! A label of the PMI font along +X on the XOY plane.
inline std::shared_ptr<internal::ModelPrs_LabelData> MakeLabel (
    const char* theText, double theSize = 10.,
    ModelData_TextProperties::JustificationType theJustification = ModelData_TextProperties::BottomLeft)
{
    auto aLabel = std::make_shared<internal::ModelPrs_LabelData>();
    aLabel->text = Base_UTF16String (theText);
    aLabel->textDirection = ModelData_Direction (1., 0., 0.);
    aLabel->textProperties = ModelData_TextProperties (static_cast<float> (theSize), theJustification);
    return aLabel;
}

}
}

#endif
