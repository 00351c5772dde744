#ifndef _ModelData_Face_HeaderFile
#define _ModelData_Face_HeaderFile

#include <movri/core/ModelData_Shape.hxx>


#include <TopoDS_Face.hxx>

namespace movri {

//! A face shape. Null by default.
class MOVRICORE_EXPORT ModelData_Face : public ModelData_Shape
{
public:
    ModelData_Face() = default;
    explicit ModelData_Face (const TopoDS_Face& theShape);

    //! The shape as a face (a reference to theShape: keep it alive); throws Base_Exception
    //! when it is null or of another type.
    static const ModelData_Face& Cast (const ModelData_Shape& theShape);

    //! The OCCT face; a null TopoDS_Face for a null handle.
    const TopoDS_Face& ToOCC() const noexcept;
};

}

#endif
