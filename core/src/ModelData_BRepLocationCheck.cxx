/*
 * Replays a locations section step by step with OCCT's own TopLoc_Location, so that limits are
 * tested on the same chains the reader would build. A plain matrix goes in with one call; a
 * product needs a start, one multiplication per factor and an end, in that order, since they share
 * the product under construction. Later products refer to earlier locations by their 1-based index
 * in the shared map. An empty result means the step passed, otherwise the fault carries the text
 * offset to report it at.
 */
#include "ModelData_BRepLocationCheck.hxx"

#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Datum3D.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <limits>
#include <sstream>

namespace movri {

namespace {

//! Transformations in the chain of theLocation.
int chainLength (const TopLoc_Location& theLocation)
{
    int aLength = 0;
    for (const TopLoc_Location* anItem = &theLocation; !anItem->IsIdentity(); anItem = &anItem->NextLocation()) {
        ++aLength;
    }
    return aLength;
}

// Default stream formatting keeps a huge bound short: 2e100 reads "2e+100", where std::to_string
// would write out more than a hundred digits.
std::string shortNumber (double theValue)
{
    std::ostringstream aStream;
    aStream << theValue;
    return aStream.str();
}

}

std::optional<ModelData_BRepLocationCheck::Fault> ModelData_BRepLocationCheck::AddTransformation (const double (&theValues)[12],
                                                                                               std::size_t theRecord)
{
    // Set before anything can fail, because the faults made here and in add take their offset from
    // it.
    myRecord = theRecord;
    gp_Trsf aTrsf;
    try {
        aTrsf.SetValues (theValues[0], theValues[1], theValues[2], theValues[3],
                         theValues[4], theValues[5], theValues[6], theValues[7],
                         theValues[8], theValues[9], theValues[10], theValues[11]);
    } catch (const Standard_Failure&) {
        // A matrix of no volume: OCCT's reader throws out of the middle of the section.
        return Fault { "the location", myRecord, " cannot be made from its numbers" };
    }
    ++myNbItems;
    // add stores this as the new location's chain length. It overwrites the count of the last
    // product, so StartProduct must come before the next Multiply.
    myProductLength = 1;
    return add (TopLoc_Location (aTrsf));
}

void ModelData_BRepLocationCheck::StartProduct (std::size_t theRecord)
{
    myRecord = theRecord;
    myProduct = TopLoc_Location();
    myProductLength = 0;
}

std::optional<ModelData_BRepLocationCheck::Fault> ModelData_BRepLocationCheck::Multiply (int theLocation, int thePower,
                                                                                      std::size_t thePowerToken,
                                                                                      std::size_t theTextSize)
{
    // The map counts from 1 and the vector from 0, hence the shift below; theLocation must already
    // lie within 1 to NbLocations().
    const TopLoc_Location& aLocation = myLocations (theLocation);
    const int aLength = myLengths[static_cast<std::size_t> (theLocation - 1)];
    // The factor as OCCT's Powered makes it: a single transformation gets the
    // power multiplied, a product is inverted for -1 and multiplied by
    // itself, recursively, for any other power.
    TopLoc_Location aFactor;
    // Power 0 matches no branch below, so the factor stays the identity with length 0 and the
    // product is left as it was.
    int aFactorLength = 0;
    std::size_t aNbItems = 0;
    if (thePower == 1) {
        aFactor = aLocation;
        aFactorLength = aLength;
    } else if (thePower != 0 && aLength == 1) {
        // Worked out in 64 bits so that the test itself cannot overflow: power 65536 raised to
        // 32768 gives 2147483648, one past the largest int, and is refused. The lower limit is the
        // negated maximum, so an accepted power can still be negated.
        const long long aPower = static_cast<long long> (aLocation.FirstPower()) * thePower;
        if (aPower > std::numeric_limits<int>::max() || aPower < -std::numeric_limits<int>::max()) {
            return Fault { "the power " + std::to_string (thePower), thePowerToken,
                           " raises location " + std::to_string (theLocation) + " (a power "
                               + std::to_string (aLocation.FirstPower()) + " itself) beyond what an integer holds" };
        }
        aFactor = aLocation.Powered (thePower);
        aFactorLength = 1;
        aNbItems = 1;
    } else if (thePower == -1) {
        aFactor = aLocation.Inverted();
        aFactorLength = aLength;
        aNbItems = static_cast<std::size_t> (aLength);
    } else if (thePower != 0) {
        return Fault { "the power " + std::to_string (thePower), thePowerToken,
                       " applies to location " + std::to_string (theLocation)
                           + ", a product of locations, which only powers -1, 0 and 1 can apply to" };
    }
    if (aFactor.IsIdentity()) {
        return std::nullopt;
    }
    if (const std::optional<Fault> aFault = outOfRange (aFactor)) {
        return aFault;
    }
    // The product so far is copied in front of the factor's chain.
    aNbItems += myProduct.IsIdentity() ? 0 : static_cast<std::size_t> (myProductLength);
    // The budget is tested before the multiplication, so excess work is refused rather than done.
    // With 1000 bytes of text, 65536 + 4 * 1000 = 69536 items are allowed; multiplying a product
    // of 100 by a squared single transformation costs 1 + 100 = 101 of them.
    const std::size_t anAllowed = THE_ALLOWED_ITEMS + THE_ITEMS_PER_BYTE * theTextSize;
    if (myNbItems + aNbItems > anAllowed) {
        return Fault { "the location", myRecord, " takes the locations past the " + std::to_string (anAllowed)
                                                     + " transformations their " + std::to_string (theTextSize)
                                                     + " bytes up to there may take to build" };
    }
    myNbItems += aNbItems;
    // Must precede the multiplication below, which would add up the powers in an int.
    if (const std::optional<Fault> aFault = overflowingMerge (aFactor, thePowerToken)) {
        return aFault;
    }
    if (myProduct.IsIdentity()) {
        myProduct = aFactor;
        myProductLength = aFactorLength;
    } else {
        myProduct = aFactor * myProduct;
        // Counted anew, since lengths do not simply add up: A^2 times A^3 merges into A^5, still
        // one transformation.
        myProductLength = chainLength (myProduct);
    }
    if (myProductLength > THE_MAX_CHAIN) {
        return Fault { "the location", myRecord,
                       " is a product of more than " + std::to_string (THE_MAX_CHAIN) + " transformations" };
    }
    return std::nullopt;
}

std::optional<ModelData_BRepLocationCheck::Fault> ModelData_BRepLocationCheck::overflowingMerge (const TopLoc_Location& theFactor,
                                                                                              std::size_t thePowerToken) const
{
    // OCCT copies the product's chain in front of the factor's from its last
    // transformation on, and adds up the powers of the same transformation
    // where the two chains meet (in an int): one power that comes to 0 lets
    // the next ones meet.
    std::vector<const TopLoc_Location*> anItems;
    for (const TopLoc_Location* anItem = &myProduct; !anItem->IsIdentity(); anItem = &anItem->NextLocation()) {
        anItems.push_back (anItem);
    }
    const TopLoc_Location* aRest = &theFactor;
    for (auto anItem = anItems.rbegin(); anItem != anItems.rend(); ++anItem) {
        // Datums are compared by handle, so two transformations with equal numbers but separate
        // records do not merge.
        if (aRest->IsIdentity() || aRest->FirstDatum() != (*anItem)->FirstDatum()) {
            break;
        }
        const long long aPower = static_cast<long long> ((*anItem)->FirstPower()) + aRest->FirstPower();
        if (aPower > std::numeric_limits<int>::max() || aPower < -std::numeric_limits<int>::max()) {
            return Fault { "the factor", thePowerToken, " makes a power of a transformation beyond what an integer holds" };
        }
        // For a product chain A^2, B^3 and a factor chain B^-3, A^5, the B powers come to 0 and
        // vanish, so A^2 then meets A^5; their sum 7 is not 0 and ends the merging.
        if (aPower != 0) {
            break;
        }
        aRest = &aRest->NextLocation();
    }
    return std::nullopt;
}

std::optional<ModelData_BRepLocationCheck::Fault> ModelData_BRepLocationCheck::EndProduct()
{
    // Reached when there were no factors, when each had power 0, or when they cancelled out, as A
    // times A^-1 does.
    if (myProduct.IsIdentity()) {
        return Fault { "the location", myRecord, " comes to no transformation, which a B-rep file does not list" };
    }
    // Factors that each pass the range test can still multiply to something beyond it.
    if (const std::optional<Fault> aFault = outOfRange (myProduct)) {
        return aFault;
    }
    return add (myProduct);
}

std::optional<ModelData_BRepLocationCheck::Fault> ModelData_BRepLocationCheck::add (const TopLoc_Location& theLocation)
{
    // FindIndex gives 0 for a location not in the map. Turning repeats away here also keeps the
    // map and myLengths in step: Add would not grow the map for one, while push_back would still
    // append a length.
    if (const int anEqual = myLocations.FindIndex (theLocation)) {
        return Fault { "the location", myRecord, " repeats location " + std::to_string (anEqual) + ", which a B-rep file lists once" };
    }
    myLocations.Add (theLocation);
    myLengths.push_back (myProductLength);
    return std::nullopt;
}

std::optional<ModelData_BRepLocationCheck::Fault> ModelData_BRepLocationCheck::outOfRange (const TopLoc_Location& theLocation) const
{
    // A transformation to a large power, or a product of large ones, can
    // scale or move past any mesh, or overflow.
    const gp_Trsf& aTrsf = theLocation.Transformation();
    // A mirroring transformation has a negative scale, so its size is what counts. Scales near 0
    // are refused too, as their inverse would be too large. A NaN fails these comparisons and so
    // counts as out of range.
    const double aScale = std::abs (aTrsf.ScaleFactor());
    bool isInRange = aScale <= Precision::Infinite() && aScale >= 1. / Precision::Infinite();
    for (int aRow = 1; aRow <= 3 && isInRange; ++aRow) {
        // Columns 1 to 3 hold the scaled rotation, column 4 the translation.
        for (int aColumn = 1; aColumn <= 4 && isInRange; ++aColumn) {
            isInRange = std::abs (aTrsf.Value (aRow, aColumn)) <= Precision::Infinite();
        }
    }
    if (isInRange) {
        return std::nullopt;
    }
    return Fault { "the location", myRecord, " scales or moves shapes beyond " + shortNumber (Precision::Infinite()) };
}

}
