#ifndef _ModelPrs_PMIHelper_HeaderFile
#define _ModelPrs_PMIHelper_HeaderFile

#include <movri/ModelPrs_LabelSet.hxx>
#include <movri/ModelPrs_Macro.hxx>

namespace movri {

class ModelData_PMIGraphicalElement;

namespace internal {

//! Turns PMI graphical elements into what a label object shows.
class ModelPrs_PMIHelper
{
public:
    //! The label set of an element: each text (of a text component or of a
    //! symbol) becomes a bottom-left justified label in the PMI font on the
    //! element's plane (XOY when the element has none); outlines and symbol
    //! lines become polylines; triangulated components and filled symbol parts
    //! are merged into one triangle set. Labels and lines follow the order of
    //! the components. A null element or one without components gives an empty
    //! set. Stateless: any thread; core and OCCT exceptions propagate.
    MOVRIVIEW_EXPORT static ModelPrs_LabelSet CreateLabelSet (const ModelData_PMIGraphicalElement& theElement);
};

}
}

#endif
