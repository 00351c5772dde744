#ifndef _VisAlgo_PMITextConverter_HeaderFile
#define _VisAlgo_PMITextConverter_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/ModelData_PolyRepresentation.hxx>

namespace movri {

class ModelData_PMITable;
class ModelData_PMITextComponent;
class ModelData_Plane;

namespace internal {

class Font_FontProperties;

//! The graphical PMI of a PMI table as polylines and meshed text in one
//! polygonal representation. Texts are meshed in the fixed font request
//! (Inconsolata LGC, regular, any fallback) at the component's font size.
//! Stateless; any thread.
class MOVRIVIEW_EXPORT VisAlgo_PMITextConverter
{
public:
    //! The graphical elements of the table's first saved view, or of all its
    //! PMI items when it has no saved view; each element's components in order:
    //! outlines and triangle sets as polylines, texts meshed and placed on the
    //! element's plane. A null table gives an empty (non-null) representation.
    static ModelData_PolyRepresentation Convert (const ModelData_PMITable& theTable);

    //! Appends the meshed text of a component (laid out from its origin along
    //! its direction on thePlane, bottom-left justified) and its outline as
    //! polylines to theRepresentation. A null component adds nothing.
    static void ConvertPMITextComponentToPolyRep (const ModelData_PMITextComponent& theComponent,
                                                  const ModelData_Plane&            thePlane,
                                                  ModelData_PolyRepresentation&     theRepresentation,
                                                  Font_FontProperties&              theProperties);
};

}
}

#endif
