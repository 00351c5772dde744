/*
 * Lets code treat polygonal and B-rep content separately without casts, through one overload per
 * kind.
 */
#ifndef _ModelData_RepresentationVisitor_HeaderFile
#define _ModelData_RepresentationVisitor_HeaderFile

#include <movri/core/Base_Macro.hxx>

namespace movri {

class ModelData_BRepRepresentation;
class ModelData_PolyRepresentation;

//! Visitor over the representation kinds (ModelData_Representation::Accept).
class MOVRICORE_EXPORT ModelData_RepresentationVisitor
{
public:
    virtual ~ModelData_RepresentationVisitor();
    // Both overloads are pure, so a concrete visitor must define each, even if empty.
    virtual void Visit (const ModelData_PolyRepresentation& theRepresentation) = 0;
    virtual void Visit (const ModelData_BRepRepresentation& theRepresentation) = 0;
};

}

#endif
