#ifndef _ModelPrs_Exploder_HeaderFile
#define _ModelPrs_Exploder_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_PublicObject.hxx>

namespace movri {

namespace internal {
class ModelPrs_ExploderImpl;
}

//! The exploded view of a view port (each view port owns one): every shown
//! object is pushed away from the scene's centre in proportion to the distance
//! of its own box centre from it. Only the displayed placements change, never
//! the nodes' transformations; a value of 0 puts everything back.
//! Host thread only.
class MOVRIVIEW_EXPORT ModelPrs_Exploder : public Base_PublicObject
{
public:
    //! A new exploder with value 0 that belongs to no view port.
    ModelPrs_Exploder();

    //! Explodes with theValue clamped to [0, 1] (a value that is not a number counts as 0).
    void SetValue (double theValue);
    //! The factor in force: 10 times the clamped value last set (0 to 10).
    double Value() const;

    internal::ModelPrs_ExploderImpl* Impl() const noexcept;
};

}

#endif
