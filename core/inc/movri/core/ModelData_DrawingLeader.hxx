#ifndef _ModelData_DrawingLeader_HeaderFile
#define _ModelData_DrawingLeader_HeaderFile

#include <movri/core/ModelData_DrawingElement.hxx>
#include <movri/core/ModelData_DrawingCurveSet.hxx>
#include <movri/core/ModelData_DrawingText.hxx>
#include <cstddef>

namespace movri {

//! A leader: a text with branches pointing at features, and optional contents and supplementary geometry.
//! Null by default; copies share the element.
class MOVRICORE_EXPORT ModelData_DrawingLeader : public ModelData_DrawingElement
{
public:
    ModelData_DrawingLeader() noexcept = default;
    //! A new leader of the text (may be null), without branches.
    explicit ModelData_DrawingLeader (const ModelData_DrawingText& theText);

    static ModelData_TypeId GetTypeId();
    //! The element as this kind; null when it is null or of another kind.
    static ModelData_DrawingLeader Cast (const ModelData_DrawingElement& theElement);

    ModelData_DrawingText Text() const;
    void SetText (const ModelData_DrawingText& theText);

    //! Appends a branch; a null one is ignored.
    void AddBranch (const ModelData_DrawingCurveSet& theBranch);
    std::size_t NumberOfBranches() const;
    //! Throws Base_Exception when out of range.
    ModelData_DrawingCurveSet Branch (std::size_t theIndex) const;

    //! The lines around the text (a frame, for example); null when none.
    ModelData_DrawingCurveSet ContentsGeometry() const;
    void SetContentsGeometry (const ModelData_DrawingCurveSet& theGeometry);
    //! Further lines of the leader; null when none.
    ModelData_DrawingCurveSet SupplementaryGeometry() const;
    void SetSupplementaryGeometry (const ModelData_DrawingCurveSet& theGeometry);
};

}

#endif
