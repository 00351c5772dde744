#ifndef _ModelPrs_DeepCopy_HeaderFile
#define _ModelPrs_DeepCopy_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

namespace movri {

class ModelData_Appearance;
class ModelPrs_Scene;

namespace internal {

//! Rebuilds the node trees of source in target: target is cleared first (its
//! shown roots wait for removal), then every node is copied with its visibility,
//! selection and display modes, transformation, appearance, geometry and user data
//! (handles shared, not duplicated); removed children, pending representation
//! computations and backend data are not copied. Nothing when both are one scene.
MOVRIVIEW_EXPORT void DeepCopy (const ModelPrs_Scene& theSource, ModelPrs_Scene& theTarget);

//! Copies the parts of an appearance that the display changes (colour, material,
//! line properties; the texture set stays shared) into target, which is made a new
//! appearance when null. A null source makes target null.
MOVRIVIEW_EXPORT void DeepCopyPartial (const ModelData_Appearance& theSource, ModelData_Appearance& theTarget);

}
}

#endif
