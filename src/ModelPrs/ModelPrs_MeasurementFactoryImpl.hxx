#ifndef _ModelPrs_MeasurementFactoryImpl_HeaderFile
#define _ModelPrs_MeasurementFactoryImpl_HeaderFile

#include <movri/ModelPrs_MeasurementImpl.hxx>

#include <movri/core/Base_HandledObject.hxx>

#include <boost/intrusive_ptr.hpp>

namespace movri {
namespace internal {

//! State of a measurement factory: the last radius or diameter counterpart.
class ModelPrs_MeasurementFactoryImpl : public Base_HandledObject
{
public:
    ModelPrs_MeasurementFactoryImpl() : myMemberTag (0) {}

    //! The cached counterpart (a minor or major member of its pair), or null.
    boost::intrusive_ptr<ModelPrs_MeasurementImpl> myCached;
    //! 0: the cached measurement is the minor member; 1: the major one.
    int                                            myMemberTag;
};

}
}

#endif
