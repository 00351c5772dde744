#ifndef _ModelData_PMITextComponent_HeaderFile
#define _ModelData_PMITextComponent_HeaderFile

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Direction2d.hxx>
#include <movri/core/ModelData_PMIGraphicalElementComponent.hxx>
#include <movri/core/ModelData_Point2d.hxx>
#include <movri/core/ModelData_Shape.hxx>

namespace movri {

//! A text of a PMI graphical element, placed at an origin in the element's
//! plane along a direction, with a font size in model units and an optional outline.
//! The constructor throws Base_Exception, naming the value, for a font size
//! that is not positive and finite.
class MOVRICORE_EXPORT ModelData_PMITextComponent : public ModelData_PMIGraphicalElementComponent
{
public:
    ModelData_PMITextComponent() noexcept = default;
    ModelData_PMITextComponent (const Base_UTF16String&      theText,
                                const ModelData_Point2d&     theOrigin,
                                const ModelData_Direction2d& theDirection,
                                float                        theFontSize,
                                const ModelData_Shape&       theOutline = ModelData_Shape());

    static ModelData_TypeId GetTypeId();

    Base_UTF16String      Text() const;
    ModelData_Point2d     TextOrigin() const;
    //! (1, 0) for a null component.
    ModelData_Direction2d TextDirection() const;
    float                 FontSize() const;
    //! A frame drawn around the text; null when none.
    ModelData_Shape       Outline() const;
};

}

#endif
