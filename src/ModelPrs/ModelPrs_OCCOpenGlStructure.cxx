/*
 * Gives a structure explicit control over its driver-side counterpart, which it releases on
 * request or on destruction. A structure backed by the renderer's own kind of counterpart ignores
 * Clear, so its merged content stays.
 */
#include <movri/ModelPrs_OCCOpenGlStructure.hxx>

#include <movri/ModelPrs_OCCOpenGlRendererCStructure.hxx>

#include <Graphic3d_GraphicDriver.hxx>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlStructure, Graphic3d_Structure)

ModelPrs_OCCOpenGlStructure::ModelPrs_OCCOpenGlStructure (const Handle(Graphic3d_StructureManager)& theManager)
    : Graphic3d_Structure (theManager)
{}

ModelPrs_OCCOpenGlStructure::~ModelPrs_OCCOpenGlStructure()
{
    // The structure manager may be gone with its viewer: never reach it from here.
    myStructureManager = nullptr;
    ReleaseCStructure();
}

void ModelPrs_OCCOpenGlStructure::Clear (const Standard_Boolean theWithDestruction)
{
    if (!IsRendererStructure()) {
        Graphic3d_Structure::Clear (theWithDestruction);
    }
}

bool ModelPrs_OCCOpenGlStructure::IsRendererStructure() const
{
    return !myCStructure.IsNull() && myCStructure->IsKind (STANDARD_TYPE (ModelPrs_OCCOpenGlRendererCStructure));
}

void ModelPrs_OCCOpenGlStructure::ReleaseCStructure()
{
    if (myCStructure.IsNull()) {
        return;
    }
    // The driver is kept in a handle of its own, since it is needed while the counterpart is being
    // removed.
    Handle(Graphic3d_GraphicDriver) aDriver = myCStructure->GraphicDriver();
    if (!aDriver.IsNull()) {
        // The id is returned first, because RemoveStructure takes the handle by reference and may
        // reset it.
        aDriver->RemoveIdentification (myCStructure->Id);
        aDriver->RemoveStructure (myCStructure);
    }
    // With the handle null, a second call does nothing.
    myCStructure.Nullify();
}

}
}
