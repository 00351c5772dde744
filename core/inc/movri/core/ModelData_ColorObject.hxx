#ifndef _ModelData_ColorObject_HeaderFile
#define _ModelData_ColorObject_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_Color.hxx>

namespace movri {

//! A shared colour object (an appearance's generic colour). Null (no colour) by default.
class MOVRICORE_EXPORT ModelData_ColorObject : public Base_PublicObject
{
public:
    ModelData_ColorObject() = default;
    //! Throws Base_Exception for a channel that is not a finite number.
    explicit ModelData_ColorObject (const ModelData_Color& theColor);

    //! The colour; opaque black for a null object.
    ModelData_Color Value() const noexcept;

    //! Value equality; two null objects are equal.
    bool operator== (const ModelData_ColorObject& theOther) const noexcept;
    bool operator!= (const ModelData_ColorObject& theOther) const noexcept { return !(*this == theOther); }
};

}

#endif
