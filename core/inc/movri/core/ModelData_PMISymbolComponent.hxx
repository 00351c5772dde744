#ifndef _ModelData_PMISymbolComponent_HeaderFile
#define _ModelData_PMISymbolComponent_HeaderFile

#include <movri/core/ModelData_PMIGraphicalElementComponent.hxx>
#include <movri/core/ModelData_Point2d.hxx>

namespace movri {

class ModelData_PMISymbolComponentImpl;

//! A standard PMI symbol of a graphical element, placed at a 2D position in
//! the element's plane and drawn at a size in model units. Its lines, filled
//! parts and texts come from the symbol type (ModelData_PMIConverterImpl).
//! The component visitor has no operation for symbols: visiting skips them;
//! readers recognise them by their implementation. Null by default. The
//! constructor throws Base_Exception, naming the value, for a size that is not
//! positive and finite.
class MOVRICORE_EXPORT ModelData_PMISymbolComponent : public ModelData_PMIGraphicalElementComponent
{
public:
    //! Symbol types; any other value draws nothing.
    enum SymbolType : int
    {
        None             = 0, //!< nothing
        FilledArrow      = 1, //!< filled arrowhead, tip at the position, pointing along +u, size its length
        OpenArrow        = 2, //!< the two sides of an arrowhead as one polyline
        DatumTriangle    = 3, //!< filled datum triangle standing on the position, size its base
        MaximumMaterial  = 4, //!< circled "M", size the circle's diameter
        LeastMaterial    = 5, //!< circled "L", size the circle's diameter
        DatumTarget      = 6  //!< halved circle with the area text "Ø" above and the target "A1" below
    };

    ModelData_PMISymbolComponent() noexcept = default;
    ModelData_PMISymbolComponent (int theSymbolType, const ModelData_Point2d& thePosition, float theSize);

    static ModelData_TypeId GetTypeId();

    //! None for a null component.
    int               Type() const;
    ModelData_Point2d Position() const;
    float             Size() const;

    //! The implementation when the component is a symbol, else null.
    static const ModelData_PMISymbolComponentImpl* SymbolImpl (const ModelData_PMIGraphicalElementComponent& theComponent);
};

}

#endif
