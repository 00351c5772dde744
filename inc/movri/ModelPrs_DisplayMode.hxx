#ifndef _ModelPrs_DisplayMode_HeaderFile
#define _ModelPrs_DisplayMode_HeaderFile

namespace movri {

//! How a node's geometry is drawn. ModelPrs_DM_Undefined means "not set": the
//! node inherits the mode of its nearest ancestor that sets one (the scene's
//! root sets ModelPrs_DM_ShadedWithBoundaries).
enum ModelPrs_DisplayMode : int
{
    ModelPrs_DM_Wireframe               = 0,
    ModelPrs_DM_Shaded                  = 1,
    ModelPrs_DM_ShadedWithBoundaries    = 2,
    ModelPrs_DM_FeatureEdges            = 3, //!< polygonal face sets only
    ModelPrs_DM_ShadedWithFeatureEdges  = 4, //!< polygonal face sets only
    ModelPrs_DM_Undefined               = 100
};

}

#endif
