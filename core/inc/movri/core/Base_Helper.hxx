#ifndef _Base_Helper_HeaderFile
#define _Base_Helper_HeaderFile

#include <movri/core/Base_AngleUnit.hxx>
#include <movri/core/Base_LengthUnit.hxx>
#include <movri/core/Base_Macro.hxx>
#include <movri/core/Base_UTF16String.hxx>

namespace movri {

//! General helpers of the core.
class MOVRICORE_EXPORT Base_Helper
{
public:
    //! The process user's private temporary folder, with a trailing '/':
    //! "movri-<uid>" under $TMPDIR (when it is an absolute path) or /tmp,
    //! created with mode 0700 when missing. Throws Base_Exception when the
    //! folder cannot be made, or when the name is taken by a symlink, by
    //! something other than a folder, or by a folder of another user.
    static Base_UTF16String MOVRITempPath();

    //! Creates the missing folders above a file path so the file can be
    //! written; false on failure or for an empty path.
    static bool PrepareWritingLocation (const Base_UTF16String& thePath) noexcept;

    //! Internal units (millimetres, radians) in one unit: a value shown in the
    //! unit is the internal value divided by the coefficient. Throws
    //! Base_Exception for a value outside the enumeration.
    static double UnitCoef (Base_LengthUnit theUnit);
    static double UnitCoef (Base_AngleUnit theUnit);

    //! Short symbol of a unit ("mm", "deg", ...). Throws Base_Exception for a
    //! value outside the enumeration.
    static Base_UTF16String UnitSymbol (Base_LengthUnit theUnit);
    static Base_UTF16String UnitSymbol (Base_AngleUnit theUnit);
};

}

#endif
