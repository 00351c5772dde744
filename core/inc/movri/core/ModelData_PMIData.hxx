#ifndef _ModelData_PMIData_HeaderFile
#define _ModelData_PMIData_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/Base_UTF16String.hxx>

namespace movri {

class ModelData_PMIGraphicalElement;

//! One PMI item of a PMI table (a dimension, a tolerance, a note): its name and
//! its graphical element. Null by default; copies share the item.
class MOVRICORE_EXPORT ModelData_PMIData : public Base_PublicObject
{
public:
    ModelData_PMIData() noexcept = default;
    //! A new item; the element may be null (an item without graphical presentation).
    explicit ModelData_PMIData (const ModelData_PMIGraphicalElement& theElement,
                                const Base_UTF16String&              theName = Base_UTF16String());

    //! Empty for a null item.
    Base_UTF16String Name() const;
    //! Null for a null item or one without graphical presentation.
    ModelData_PMIGraphicalElement GraphicalElement() const;
    //! Throws Base_Exception on a null item.
    void SetGraphicalElement (const ModelData_PMIGraphicalElement& theElement);
};

}

#endif
