#ifndef _ModelData_DrawingSheet_HeaderFile
#define _ModelData_DrawingSheet_HeaderFile

#include <movri/core/Base_PublicObject.hxx>

#include <cstddef>

namespace movri {

class Base_UTF16String;
class ModelData_DrawingView;

//! A 2D drawing sheet: an ordered list of views. Null by default.
class MOVRICORE_EXPORT ModelData_DrawingSheet : public Base_PublicObject
{
public:
    //! Iterates the views of a sheet in order; a null sheet has none.
    class MOVRICORE_EXPORT ViewIterator
    {
    public:
        explicit ViewIterator (const ModelData_DrawingSheet& theSheet);
        bool HasNext() const;
        //! Throws Base_Exception past the end.
        ModelData_DrawingView Next();

    private:
        Base_Handle mySheet;
        std::size_t myIndex;
    };

    ModelData_DrawingSheet() noexcept = default;
    explicit ModelData_DrawingSheet (initialized);
    explicit ModelData_DrawingSheet (const Base_UTF16String& theName);

    Base_UTF16String Name() const;

    //! Appends a view; a null one is ignored. Throws Base_Exception on a null sheet.
    void AddView (const ModelData_DrawingView& theView);
    std::size_t NumberOfViews() const;
    //! Throws Base_Exception when out of range.
    ModelData_DrawingView View (std::size_t theIndex) const;
};

}

#endif
