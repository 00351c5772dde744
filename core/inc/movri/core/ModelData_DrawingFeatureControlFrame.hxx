#ifndef _ModelData_DrawingFeatureControlFrame_HeaderFile
#define _ModelData_DrawingFeatureControlFrame_HeaderFile

#include <movri/core/ModelData_DrawingElement.hxx>
#include <movri/core/ModelData_DrawingTable.hxx>

namespace movri {

//! A feature control frame of geometric tolerancing, framed like a table.
//! Null by default; copies share the element.
class MOVRICORE_EXPORT ModelData_DrawingFeatureControlFrame : public ModelData_DrawingElement
{
public:
    ModelData_DrawingFeatureControlFrame() noexcept = default;
    //! A new element of the given geometry (may be null).
    explicit ModelData_DrawingFeatureControlFrame (const ModelData_DrawingTable& theFrame);

    static ModelData_TypeId GetTypeId();
    //! The element as this kind; null when it is null or of another kind.
    static ModelData_DrawingFeatureControlFrame Cast (const ModelData_DrawingElement& theElement);

    //! The frame; null when none.
    ModelData_DrawingTable Frame() const;
    void SetFrame (const ModelData_DrawingTable& theFrame);
};

}

#endif
