/*
 * Lets code act on a drawing element by its kind without testing type ids or casting. An element's
 * Accept picks the overload for its kind and passes itself as that handle class; a null element
 * reaches no overload. A new kind needs its own overload here as well as a branch in that
 * dispatch.
 */
#ifndef _ModelData_DrawingElementVisitor_HeaderFile
#define _ModelData_DrawingElementVisitor_HeaderFile

#include <movri/core/Base_Macro.hxx>

namespace movri {

// Declarations suffice for reference parameters; an override that uses its element must include
// that class's header.
class ModelData_DrawingText;
class ModelData_DrawingTable;
class ModelData_DrawingSurfaceFinish;
class ModelData_DrawingRadialDimension;
class ModelData_DrawingPointSet;
class ModelData_DrawingPiecewiseContour;
class ModelData_DrawingLinearDimension;
class ModelData_DrawingLeader;
class ModelData_DrawingHatch;
class ModelData_DrawingFeatureControlFrame;
class ModelData_DrawingDiametricDimension;
class ModelData_DrawingDatum;
class ModelData_DrawingCurveSet;
class ModelData_DrawingContour;
class ModelData_DrawingArcLengthDimension;
class ModelData_DrawingAngularDimension;

//! One operation per drawing element kind (`ModelData_DrawingElement::Accept`).
//! Every operation does nothing by default.
class MOVRICORE_EXPORT ModelData_DrawingElementVisitor
{
public:
    // Virtual, so a visitor can be deleted through a pointer to this base.
    virtual ~ModelData_DrawingElementVisitor();

    // Overriding one overload in a derived class hides the others for calls made on that class;
    // calls through this base still reach them all.
    virtual void Visit (const ModelData_DrawingText&                theElement);
    virtual void Visit (const ModelData_DrawingTable&               theElement);
    virtual void Visit (const ModelData_DrawingSurfaceFinish&       theElement);
    virtual void Visit (const ModelData_DrawingRadialDimension&     theElement);
    virtual void Visit (const ModelData_DrawingPointSet&            theElement);
    virtual void Visit (const ModelData_DrawingPiecewiseContour&    theElement);
    virtual void Visit (const ModelData_DrawingLinearDimension&     theElement);
    virtual void Visit (const ModelData_DrawingLeader&              theElement);
    virtual void Visit (const ModelData_DrawingHatch&               theElement);
    virtual void Visit (const ModelData_DrawingFeatureControlFrame& theElement);
    virtual void Visit (const ModelData_DrawingDiametricDimension&  theElement);
    virtual void Visit (const ModelData_DrawingDatum&               theElement);
    virtual void Visit (const ModelData_DrawingCurveSet&            theElement);
    virtual void Visit (const ModelData_DrawingContour&             theElement);
    // No overload takes the shared base ModelData_DrawingDimension, so common handling of
    // dimensions has to be called from each kind's override.
    virtual void Visit (const ModelData_DrawingArcLengthDimension&  theElement);
    virtual void Visit (const ModelData_DrawingAngularDimension&    theElement);
};

}

#endif
