#ifndef _ModelData_TextProperties_HeaderFile
#define _ModelData_TextProperties_HeaderFile

#include <movri/core/Base_PublicObject.hxx>

namespace movri {

//! Properties of a text: font size (model units: the height the text is laid
//! out for), justification and rotation (degrees, counter-clockwise). A shared
//! handle; a default-constructed object is valid with size 1, justification
//! TopLeft, rotation 0 (a null handle, made by Nullify, reads the same defaults).
class MOVRICORE_EXPORT ModelData_TextProperties : public Base_PublicObject
{
public:
    //! The anchor of the text box that lies on the text position: a 3 x 3 grid
    //! numbered row by row from the top. Any other value acts as TopLeft.
    enum JustificationType
    {
        TopLeft = 0, TopCenter = 1, TopRight = 2,
        MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
        BottomLeft = 6, BottomCenter = 7, BottomRight = 8
    };

    ModelData_TextProperties();
    ModelData_TextProperties (float theFontSize, JustificationType theJustification, float theRotation = 0.f);

    float FontSize() const noexcept;
    JustificationType Justification() const noexcept;
    float Rotation() const noexcept;

    //! Throws Base_Exception for a size that is not positive and finite.
    void SetFontSize (float theSize);
    void SetJustification (JustificationType theJustification);
    void SetRotation (float theDegrees);
};

}

#endif
