#ifndef _ModelData_BRepLocationCheck_HeaderFile
#define _ModelData_BRepLocationCheck_HeaderFile

#include <TopLoc_IndexedMapOfLocation.hxx>
#include <TopLoc_Location.hxx>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace movri {

//! Builds the locations of a B-rep file's locations section as OCCT's reader
//! will build them, ahead of it, and refuses what that reader cannot build in
//! time and memory that grow with the text, or would number otherwise than
//! the file does.
//!
//! OCCT keeps a location as a chain of transformations to powers. It
//! multiplies a product factor by factor, copying the chain built so far (so
//! that a product of many factors takes the square of their number), one
//! recursion level per transformation of the chain (so that a long chain
//! overflows the stack, there and wherever a shape so placed is moved), and it
//! raises a product to a power by recursion as well. Its location table
//! leaves out a location that comes to no transformation and one equal to an
//! earlier one, so that every location after it would be numbered one less.
class ModelData_BRepLocationCheck
{
public:
    //! What is refused: the words before the line of the token at offset
    //! Token, and the words after.
    struct Fault
    {
        std::string Before;
        std::size_t Token;
        std::string After;
    };

    //! Locations defined so far: the references a product or a shape may make are 1 to this.
    int NbLocations() const { return myLocations.Extent(); }

    //! Adds a location of one transformation, given as the rows of its 3 x 4
    //! matrix; theRecord is the offset of the location's record.
    std::optional<Fault> AddTransformation (const double (&theValues)[12], std::size_t theRecord);

    //! Starts a location that is a product of earlier ones; theRecord is the offset of its record.
    void StartProduct (std::size_t theRecord);

    //! Multiplies the product by location theLocation (1 to NbLocations()) to
    //! thePower, the token at thePowerToken; theTextSize is the size of the
    //! section's text up to here.
    std::optional<Fault> Multiply (int theLocation, int thePower, std::size_t thePowerToken, std::size_t theTextSize);

    //! Ends the product and adds it as the next location.
    std::optional<Fault> EndProduct();

    //! A location is a chain of no more than this many transformations.
    static constexpr int THE_MAX_CHAIN = 1024;
    //! Building the locations may take this many transformations of a chain...
    static constexpr std::size_t THE_ALLOWED_ITEMS = 65536;
    //! ...and as many more as this per byte of the section's text.
    static constexpr std::size_t THE_ITEMS_PER_BYTE = 4;

private:
    std::optional<Fault> add (const TopLoc_Location& theLocation);
    std::optional<Fault> outOfRange (const TopLoc_Location& theLocation) const;
    std::optional<Fault> overflowingMerge (const TopLoc_Location& theFactor, std::size_t thePowerToken) const;

    TopLoc_IndexedMapOfLocation myLocations;
    std::vector<int>            myLengths;             //!< transformations in the chain of each location
    TopLoc_Location             myProduct;
    int                         myProductLength = 0;
    std::size_t                 myRecord = 0;          //!< offset of the record being read
    std::size_t                 myNbItems = 0;         //!< transformations of chains built so far
};

}

#endif
