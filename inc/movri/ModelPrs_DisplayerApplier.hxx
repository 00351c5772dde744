#ifndef _ModelPrs_DisplayerApplier_HeaderFile
#define _ModelPrs_DisplayerApplier_HeaderFile

#include <movri/ModelPrs_Displayer.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>

#include <cstdint>
#include <memory>

namespace movri {

class Base_ProgressStatus;
class ModelData_Model;
class ModelData_Part;
class ModelData_RepresentationSelector;
class ModelData_Transformation;

//! Presents a model (or part of one) through the host's own display code:
//! walks the part occurrences, prepares the interactive objects of each (from
//! the host's cache or new: meshing B-rep bodies without triangulation,
//! creating the objects, precomputing their presentation data) and hands them
//! to the host's ModelPrs_Displayer.
//!
//! With concurrent true and at least two occurrences the work runs as a
//! oneTBB pipeline (occurrences of one part are never prepared at the same
//! time; Display is called one occurrence at a time, from any pipeline
//! thread); otherwise in the calling thread. Nothing is kept between calls.
//!
//! Usage:
//! @code
//!   ModelPrs_DisplayerApplier::DisplayParams aParams;
//!   aParams.Displayer = &myDisplayer;
//!   ModelPrs_DisplayerApplier::Apply (aModel, aParams, true, false);
//! @endcode
class MOVRIVIEW_EXPORT ModelPrs_DisplayerApplier
{
public:
    typedef ModelPrs_Displayer::PathType PathType;
    typedef ModelPrs_Displayer::ViewList ViewList;

    class RepresentationCache;

    //! What an Apply call works with. The pointed-to objects are not owned and
    //! must outlive the call.
    struct MOVRIVIEW_EXPORT DisplayParams
    {
        //! Which representations of a part are visited; null visits all.
        std::shared_ptr<ModelData_RepresentationSelector> RepresentationSelector;
        //! The host's displayer; required (Apply throws Base_Exception without).
        ModelPrs_Displayer* Displayer = nullptr;
        //! The host's cache of prepared objects, or null.
        RepresentationCache* Cache = nullptr;
        //! Progress and cancellation, or null.
        Base_ProgressStatus* ProgressStatus = nullptr;
        //! Display mode looked for and precomputed, and handed to the displayer:
        //! a ModelPrs_DisplayMode from 0 to 4 (Apply throws Base_Exception for another).
        std::int32_t DisplayMode = 2;
        //! Meshing of B-rep bodies without triangulation.
        ModelAlgo_BRepMesherParameters MeshParameters;
    };

    //! Prepared objects kept by the host between calls. Find and Add are
    //! called under the applier's lock, from several threads.
    class MOVRIVIEW_EXPORT RepresentationCache
    {
    public:
        virtual ~RepresentationCache();
        //! The stored list of an occurrence; empty when nothing is stored.
        virtual ViewList Find (const DisplayParams& theParams, const PathType& thePath) = 0;
        virtual void Add (const DisplayParams& theParams, const PathType& thePath, const ViewList& theViews) = 0;
        //! A hash of a path: boost::hash_combine of the elements' handle
        //! hashes from seed 0; 0 for an empty path.
        static std::uint64_t HashValue (const PathType& thePath);
    };

    //! All part occurrences of the model.
    static void Apply (const ModelData_Model& theModel, const DisplayParams& theParams, bool theConcurrent, bool theSplit);

    //! The occurrences below the element (included), paths starting empty.
    static void Apply (const ModelData_SceneGraphElement& theElement, const DisplayParams& theParams,
                       bool theConcurrent, bool theSplit);

    //! The occurrences below the element, paths starting with thePath.
    static void Apply (const ModelData_SceneGraphElement& theElement, const PathType& thePath,
                       const DisplayParams& theParams, bool theConcurrent, bool theSplit);

    //! For each element in order, its occurrences, paths starting with thePath.
    static void Apply (const std::vector<ModelData_SceneGraphElement>& theElements, const PathType& thePath,
                       const DisplayParams& theParams, bool theConcurrent, bool theSplit);

    //! The part itself (identity) or a temporary instance of it placed by
    //! theTransformation.
    static void Apply (const ModelData_Part& thePart, const ModelData_Transformation& theTransformation,
                       const DisplayParams& theParams, bool theConcurrent, bool theSplit);
};

}

#endif
