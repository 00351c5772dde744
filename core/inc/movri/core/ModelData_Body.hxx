#ifndef _ModelData_Body_HeaderFile
#define _ModelData_Body_HeaderFile

#include <movri/core/ModelData_BodyType.hxx>
#include <movri/core/ModelData_Shape.hxx>

namespace movri {

//! A body: the unit of B-rep content that a representation lists and that is
//! meshed and shown as one piece. Null by default.
class MOVRICORE_EXPORT ModelData_Body : public ModelData_Shape
{
public:
    ModelData_Body() = default;
    explicit ModelData_Body (const TopoDS_Shape& theShape) : ModelData_Shape (theShape) {}

    //! A body of the given shape (sharing its OCCT shape); null for a null shape.
    static ModelData_Body Create (const ModelData_Shape& theShape);
    static ModelData_Body Create (const TopoDS_Shape& theShape) { return ModelData_Body (theShape); }

    //! The kind of content (ModelData_BT_Solid, 4, for solids only).
    ModelData_BodyType BodyType() const;

    //! The shape as a body (a reference to theShape: keep it alive); throws Base_Exception when it is null.
    static const ModelData_Body& Cast (const ModelData_Shape& theShape);
};

}

#endif
