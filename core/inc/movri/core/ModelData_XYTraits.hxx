#ifndef _ModelData_XYTraits_HeaderFile
#define _ModelData_XYTraits_HeaderFile

namespace movri {

//! Numeric traits of 2D coordinate values.
template <typename T>
struct ModelData_XYTraits
{
    //! The zero value, for comparisons of coordinates and lengths.
    static constexpr T Zero() noexcept { return T (0); }
};

}

#endif
