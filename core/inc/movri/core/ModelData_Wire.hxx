#ifndef _ModelData_Wire_HeaderFile
#define _ModelData_Wire_HeaderFile

#include <movri/core/ModelData_Shape.hxx>


#include <TopoDS_Wire.hxx>

namespace movri {

//! A wire shape. Null by default.
class MOVRICORE_EXPORT ModelData_Wire : public ModelData_Shape
{
public:
    ModelData_Wire() = default;
    explicit ModelData_Wire (const TopoDS_Wire& theShape);

    //! The shape as a wire (a reference to theShape: keep it alive); throws Base_Exception
    //! when it is null or of another type.
    static const ModelData_Wire& Cast (const ModelData_Shape& theShape);

    //! The OCCT wire; a null TopoDS_Wire for a null handle.
    const TopoDS_Wire& ToOCC() const noexcept;
};

}

#endif
