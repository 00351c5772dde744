#ifndef _ModelData_Appearance_HeaderFile
#define _ModelData_Appearance_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_ColorObject.hxx>
#include <movri/core/ModelData_LineProperties.hxx>
#include <movri/core/ModelData_MaterialObject.hxx>
#include <movri/core/ModelData_TextureSet.hxx>

#include <cstddef>

namespace movri {

//! How content looks: an optional generic colour, material, line properties and
//! texture set. A shared handle: null by default (no appearance at all), which
//! differs from an empty appearance (one with no component set), made with
//! ModelData_Appearance (Base_PublicObject::initialized{}).
//! Setters on a null handle first make it an empty appearance. Setters change
//! the shared object (every copy sees the change); CopyAndCombineWith and
//! CopyAndOverrideWith first give this handle its own copy.
//! Equality compares the component values (texture sets by identity); a null
//! appearance equals only a null appearance.
class MOVRICORE_EXPORT ModelData_Appearance : public Base_PublicObject
{
public:
    ModelData_Appearance() = default;
    //! An empty appearance.
    explicit ModelData_Appearance (Base_PublicObject::initialized);
    //! The colour and material constructors and setters throw Base_Exception
    //! for a colour channel (or shininess) that is not a finite number.
    explicit ModelData_Appearance (const ModelData_Color& theColor);
    explicit ModelData_Appearance (const ModelData_Material& theMaterial);
    explicit ModelData_Appearance (const ModelData_LineProperties& theLineProperties);

    //! True for a non-null appearance without any component.
    bool IsEmpty() const noexcept;

    //! The generic colour; a null object when there is none.
    ModelData_ColorObject GenericColor() const noexcept;
    //! The material; a null object when there is none.
    ModelData_MaterialObject Material() const noexcept;
    bool HasLineProperties() const noexcept;
    //! The line properties; the defaults when there are none.
    ModelData_LineProperties LineProperties() const noexcept;
    //! The texture set; null when there is none.
    ModelData_TextureSet TextureSet() const noexcept;

    //! Sets the generic colour (a new colour object).
    void Set (const ModelData_Color& theColor);
    //! Sets or, with a null object, removes the generic colour.
    void Set (const ModelData_ColorObject& theColor);
    void Set (const ModelData_Material& theMaterial);
    //! Sets or, with a null object, removes the material.
    void Set (const ModelData_MaterialObject& theMaterial);
    void Set (const ModelData_LineProperties& theLineProperties);
    void RemoveLineProperties();
    //! Sets or, with a null set, removes the texture set (shared, not copied).
    void SetTextureSet (const ModelData_TextureSet& theTextureSet);

    //! Combines an inner appearance into this one (this becomes its own copy first):
    //! the inner value overrides. When the inner has a generic colour or a material,
    //! both colour and material come from the inner one (so an inner colour is not
    //! hidden by an outer material); line properties and texture set each come from
    //! the inner one when it has them. A null inner changes nothing; a null this
    //! becomes a copy of the inner. Returns *this.
    ModelData_Appearance& CopyAndCombineWith (const ModelData_Appearance& theInner);

    //! Overrides this appearance with another (this becomes its own copy first):
    //! each component the other has replaces this one's; components it lacks are
    //! kept. A null other changes nothing; a null this becomes a copy of the other.
    //! Returns *this.
    ModelData_Appearance& CopyAndOverrideWith (const ModelData_Appearance& theOther);

    bool operator== (const ModelData_Appearance& theOther) const noexcept;
    bool operator!= (const ModelData_Appearance& theOther) const noexcept { return !(*this == theOther); }
};

//! Hash agreeing with ModelData_Appearance::operator==.
struct MOVRICORE_EXPORT ModelData_AppearanceHash
{
    std::size_t operator() (const ModelData_Appearance& theAppearance) const noexcept;
};

}

#endif
