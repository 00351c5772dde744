/*
 * Lets a scene node carry a T as an attribute, read or replaced directly by typed callers and
 * reached by visitors through Accept.
 */
#ifndef _ModelPrs_SceneNodeValueAttribute_HeaderFile
#define _ModelPrs_SceneNodeValueAttribute_HeaderFile

#include <movri/ModelPrs_SceneNodeAttribute.hxx>

#include <utility>

namespace movri {
namespace internal {

//! An attribute holding one value of type T.
template <typename T>
class ModelPrs_SceneNodeValueAttribute : public ModelPrs_SceneNodeAttribute
{
public:
    typedef T ValueType;

    explicit ModelPrs_SceneNodeValueAttribute (const T& theValue) : myValue (theValue) {}

    // Passes a T*, so a T whose pointer no Visit accepts fails to compile.
    void Accept (ModelPrs_SceneNodeImpl::AttributeVisitor& theVisitor) override { theVisitor.Visit (&myValue); }

    const T& Value() const noexcept { return myValue; }
    T&       ChangeValue() noexcept { return myValue; }
    void     SetValue (const T& theValue) { myValue = theValue; }

private:
    T myValue;
};

}
}

#endif
