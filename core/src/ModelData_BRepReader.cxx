#include <movri/core/ModelData_BRepReader.hxx>

#include "ModelData_BRepEdgeCheck.hxx"
#include "ModelData_BRepLocationCheck.hxx"
#include "ModelData_BRepPCurveCheck.hxx"
#include "ModelData_BRepParallelCheck.hxx"
#include "ModelData_BRepRecordMaker.hxx"

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Assembly.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <BRep_Builder.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <BRepTools.hxx>
#include <BRepTools_ShapeSet.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_Surface.hxx>
#include <NCollection_DataMap.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfOrientedShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shape.hxx>
#include <TopTools_OrientedShapeMapHasher.hxx>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <ios>
#include <locale>
#include <sstream>
#include <iterator>
#include <limits>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace movri {

namespace {

class ShapeConverter
{
public:
    ModelData_SceneGraphElement Element (const TopoDS_Shape& theShape)
    {
        const TopoDS_Shape aKey = theShape.Located (TopLoc_Location());
        if (theShape.ShapeType() == TopAbs_COMPOUND) {
            if (const int* anIndex = myAssemblyIndex.Seek (aKey)) {
                return myAssemblies[*anIndex];
            }
            ModelData_Assembly anAssembly (Base_UTF16String ("Assembly " + std::to_string (myAssemblies.size() + 1)));
            myAssemblyIndex.Bind (aKey, static_cast<int> (myAssemblies.size()));
            myAssemblies.push_back (anAssembly);
            Fill (anAssembly, aKey);
            return anAssembly;
        }
        if (const int* anIndex = myPartIndex.Seek (aKey)) {
            return myParts[*anIndex];
        }
        ModelData_Part aPart (ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (aKey)),
                              Base_UTF16String ("Part " + std::to_string (myParts.size() + 1)));
        myPartIndex.Bind (aKey, static_cast<int> (myParts.size()));
        myParts.push_back (aPart);
        return aPart;
    }

    //! Adds one instance per child; each child's own location becomes the instance's transformation.
    void Fill (ModelData_Assembly& theAssembly, const TopoDS_Shape& theCompound)
    {
        for (TopoDS_Iterator anIt (theCompound, true, true); anIt.More(); anIt.Next()) {
            const TopoDS_Shape& aChild = anIt.Value();
            if (aChild.IsNull()) {
                continue;
            }
            ModelData_Instance anInstance = theAssembly.AddInstance (Element (aChild));
            if (!aChild.Location().IsIdentity()) {
                anInstance.SetTransformation (ModelData_Transformation (aChild.Location().Transformation()));
            }
        }
    }

private:
    NCollection_DataMap<TopoDS_Shape, int, TopTools_OrientedShapeMapHasher> myPartIndex;
    NCollection_DataMap<TopoDS_Shape, int, TopTools_OrientedShapeMapHasher> myAssemblyIndex;
    std::vector<ModelData_Part>                                             myParts;
    std::vector<ModelData_Assembly>                                         myAssemblies;
};

//! The number of the line of theText that theOffset is on, as text.
std::string lineNumber (const std::string& theText, std::size_t theOffset)
{
    const std::size_t anOffset = std::min (theOffset, theText.size());
    return std::to_string (1 + std::count (theText.begin(), theText.begin() + static_cast<std::ptrdiff_t> (anOffset), '\n'));
}

//! What a reader says when memory runs out.
constexpr const char* THE_NO_MEMORY = "memory ran out while reading it";

//! A facet that streams use nothing of: a locale that adds it to the global
//! one reads the same, but has a reference count of its own, which each read
//! of a number changes. Two threads reading numbers with the one global
//! locale would both change one count, and slow each other down.
class OwnLocaleFacet : public std::locale::facet
{
public:
    static std::locale::id id;
};

std::locale::id OwnLocaleFacet::id;

//! The global locale, with a reference count of its own.
std::locale ownLocale()
{
    return std::locale (std::locale(), new OwnLocaleFacet());
}

//! The text of a B-rep file as a stream buffer for OCCT's reader, which gets
//! only as far as the check has passed it: reading further waits for the
//! check, and ends where the check refused the file.
class CheckedText : public std::streambuf
{
public:
    explicit CheckedText (const std::string& theText) : myText (theText)
    {
        char* aBegin = const_cast<char*> (myText.data());
        setg (aBegin, aBegin, aBegin);
    }

    //! The check has passed the text up to theEnd.
    void Pass (std::size_t theEnd)
    {
        const std::lock_guard<std::mutex> aLock (myMutex);
        myPassed = theEnd;
        myCondition.notify_all();
    }

    //! How far OCCT's reader has read (on its own thread).
    std::size_t Offset() const { return static_cast<std::size_t> (gptr() - eback()); }

    //! The check is over: OCCT's reader gets the rest of the text if it is sound, no more otherwise.
    void Finish (bool theIsSound)
    {
        const std::lock_guard<std::mutex> aLock (myMutex);
        if (theIsSound) {
            myPassed = myText.size();
        }
        myIsFinished = true;
        myCondition.notify_all();
    }

protected:
    int_type underflow() override
    {
        const std::size_t anOffset = static_cast<std::size_t> (gptr() - eback());
        std::unique_lock<std::mutex> aLock (myMutex);
        myCondition.wait (aLock, [&] { return myPassed > anOffset || myIsFinished; });
        setg (eback(), gptr(), eback() + std::max (myPassed, anOffset));
        return gptr() < egptr() ? traits_type::to_int_type (*gptr()) : traits_type::eof();
    }

private:
    const std::string&      myText;
    std::mutex              myMutex;
    std::condition_variable myCondition;
    std::size_t             myPassed = 0;
    bool                    myIsFinished = false;
};

//! A geometry record of the text, to be made as OCCT's reader will make it.
struct GeometryRecord
{
    int         Dimension;                             //!< of a curve (2 or 3), or 0 for a surface
    std::size_t First;                                 //!< offset of its first token
    std::size_t End;                                   //!< offset past its last token
};

//! Whether OCCT's reader makes theRecord of theText (see ModelData_BRepRecordMaker).
bool canMake (const std::string& theText, const GeometryRecord& theRecord)
{
    return ModelData_BRepRecordMaker::CanMake (theRecord.Dimension, theText.data() + theRecord.First, theText.data() + theRecord.End);
}

//! Makes the geometry records the check has followed on threads of its own,
//! while the check follows the text further: the records come in batches, one
//! per stretch of text the check has passed, and OCCT's reader gets a batch's
//! text once the batch and every batch before it are made.
class ParallelRecordMaker
{
public:
    //! A maker on theNbThreads threads, or as many as the system gives.
    ParallelRecordMaker (const std::string& theText, CheckedText& theChecked, unsigned theNbThreads)
    : myText (theText), myChecked (theChecked)
    {
        try {
            for (unsigned i = 0; i < theNbThreads; ++i) {
                myThreads.emplace_back ([this] { work(); });
            }
        } catch (const std::system_error&) {
        }
    }

    ParallelRecordMaker (const ParallelRecordMaker&) = delete;
    ParallelRecordMaker& operator= (const ParallelRecordMaker&) = delete;

    ~ParallelRecordMaker()
    {
        {
            const std::lock_guard<std::mutex> aLock (myMutex);
            myIsStopping = true;
        }
        myWork.notify_all();
        for (std::thread& aThread : myThreads) {
            aThread.join();
        }
    }

    bool HasThreads() const { return !myThreads.empty(); }

    //! A record to make in the batch that the next Pass ends.
    void Add (const GeometryRecord& theRecord) { myRecords.push_back (theRecord); }

    //! The check has passed the text up to theEnd: OCCT's reader gets it once the records added before are made.
    void Pass (std::size_t theEnd)
    {
        {
            const std::lock_guard<std::mutex> aLock (myMutex);
            Batch& aBatch = myBatches.emplace_back();
            aBatch.Records.swap (myRecords);
            aBatch.End = theEnd;
            aBatch.IsMade = aBatch.Records.empty();
            myNbUnmade += aBatch.IsMade ? 0 : 1;
            passMade();
        }
        myWork.notify_one();
    }

    //! Waits until every batch passed is made: the first record, in the text's order, that cannot be made.
    std::optional<GeometryRecord> Unmade()
    {
        std::unique_lock<std::mutex> aLock (myMutex);
        myAllMade.wait (aLock, [this] { return myNbUnmade == 0; });
        for (const Batch& aBatch : myBatches) {
            if (aBatch.Error) {
                std::rethrow_exception (aBatch.Error);
            }
            if (aBatch.Unmade) {
                return aBatch.Unmade;
            }
        }
        return std::nullopt;
    }

private:
    struct Batch
    {
        std::vector<GeometryRecord>   Records;
        std::size_t                   End = 0;
        bool                          IsMade = false;
        std::optional<GeometryRecord> Unmade;          //!< the first record that cannot be made
        std::exception_ptr            Error;           //!< what making the records threw
    };

    //! Hands OCCT's reader the text of the sound batches made, in order (under myMutex).
    void passMade()
    {
        for (; myNbPassed < myBatches.size(); ++myNbPassed) {
            const Batch& aBatch = myBatches[myNbPassed];
            if (!aBatch.IsMade || aBatch.Unmade || aBatch.Error) {
                break;
            }
            myChecked.Pass (aBatch.End);
        }
    }

    void work()
    {
        std::unique_lock<std::mutex> aLock (myMutex);
        for (;;) {
            while (myNbTaken < myBatches.size() && myBatches[myNbTaken].IsMade) {
                ++myNbTaken;
            }
            if (myNbTaken == myBatches.size()) {
                if (myIsStopping) {
                    return;
                }
                myWork.wait (aLock);
                continue;
            }
            // A batch stays in place while others are added (a deque's elements do).
            Batch& aBatch = myBatches[myNbTaken++];
            aLock.unlock();
            try {
                for (const GeometryRecord& aRecord : aBatch.Records) {
                    if (!canMake (myText, aRecord)) {
                        aBatch.Unmade = aRecord;
                        break;
                    }
                }
            } catch (...) {
                aBatch.Error = std::current_exception();
            }
            aLock.lock();
            aBatch.IsMade = true;
            --myNbUnmade;
            passMade();
            if (myNbUnmade == 0) {
                myAllMade.notify_all();
            }
        }
    }

    const std::string&          myText;
    CheckedText&                myChecked;
    std::vector<GeometryRecord> myRecords;             //!< added since the last Pass (the check's thread only)
    std::mutex                  myMutex;
    std::condition_variable     myWork;
    std::condition_variable     myAllMade;
    std::deque<Batch>           myBatches;
    std::size_t                 myNbTaken = 0;         //!< batches that threads have taken or that needed nothing
    std::size_t                 myNbPassed = 0;        //!< batches whose text OCCT's reader has
    std::size_t                 myNbUnmade = 0;        //!< batches passed whose records are not all made yet
    bool                        myIsStopping = false;
    std::vector<std::thread>    myThreads;
};

//! A pass over the text of a B-rep file, ahead of OCCT's reader.
//!
//! OCCT's reader takes a number that is not finite into curves and surfaces
//! that then crash (without its signal handler, which a library must not
//! install), dereferences the basis of a trimmed or offset curve or surface
//! that it could not read, and allocates an array for whatever count it reads.
//! This pass refuses all of these: a number anywhere in the file that is not
//! finite or so large that no mesh can follow it, and, in the location,
//! geometry, polygon and triangulation sections (which it follows record by
//! record as OCCT writes them), a record it cannot follow or a count of
//! entries, poles, knots, nodes or triangles larger than the rest of the file
//! can hold (each needs one number at least). It builds the locations as
//! OCCT's reader will (see ModelData_BRepLocationCheck), and follows the
//! shapes section shape by shape, refusing a reference to a shape, a location
//! or an orientation that OCCT's reader would take by chance, and a shape that
//! cannot hold another; OCCT's stream throws on a read that fails there.
//!
//! The pass goes through the text once, token by token, and hands OCCT's
//! reader (through a CheckedText) each stretch of text it has passed whole
//! records of, so that both read at the same time. In a large file, the
//! geometry records of each stretch are made on threads of their own (see
//! ParallelRecordMaker), and OCCT's reader gets the stretch once they are.
class BRepTextCheck
{
public:
    //! A check that makes the geometry records on theNbThreads threads of its
    //! own, or itself as it follows them (none).
    BRepTextCheck (const std::string& theText, CheckedText& theChecked, unsigned theNbThreads)
    : myText (theText), myChecked (theChecked)
    {
        if (theNbThreads > 0) {
            myParallelMaker = std::make_unique<ParallelRecordMaker> (theText, theChecked, theNbThreads);
            if (!myParallelMaker->HasThreads()) {
                myParallelMaker.reset();
            }
        }
    }

    //! What is wrong with the file, or an empty text.
    std::string Problem()
    {
        std::optional<Refusal> aRefusal;
        try {
            followSections();
            while (hasAtLeast (1.)) {
                next();
                passed();
            }
        } catch (const Refusal& theRefusal) {
            aRefusal = theRefusal;
        }
        if (myParallelMaker) {
            // Every record in making stands before anything refused here.
            myParallelMaker->Pass (myRecordEnd);
            if (const std::optional<GeometryRecord> anUnmade = myParallelMaker->Unmade()) {
                aRefusal = cannotMake (*anUnmade);
            }
        }
        return aRefusal ? aRefusal->Before + " at line " + lineOf (aRefusal->Token) + aRefusal->After : std::string();
    }

private:
    //! What the pass refuses, and the offset of the token the message names the line of.
    struct Refusal
    {
        std::string Before;
        std::size_t Token;
        std::string After;
    };

    static bool isSpace (char theChar)
    {
        return theChar <= ' '
            && (theChar == ' ' || theChar == '\t' || theChar == '\r' || theChar == '\n' || theChar == '\f' || theChar == '\v');
    }

    //! A token as messages show it: a long one is cut short, control
    //! characters (a NUL would end the message) are written as "\x00".
    static std::string quoted (std::string_view theToken)
    {
        const bool isLong = theToken.size() > THE_LONGEST_QUOTE;
        std::string aQuote = "\"";
        for (const char aChar : isLong ? theToken.substr (0, THE_LONGEST_QUOTE / 2) : theToken) {
            const unsigned char aByte = static_cast<unsigned char> (aChar);
            if (aByte < ' ' || aByte == THE_DELETE) {
                static constexpr char THE_DIGITS[] = "0123456789ABCDEF";
                aQuote += "\\x";
                aQuote += THE_DIGITS[aByte >> 4];
                aQuote += THE_DIGITS[aByte & 0xF];
            } else {
                aQuote += aChar;
            }
        }
        return isLong ? aQuote + "...\" (" + std::to_string (theToken.size()) + " characters)" : aQuote + "\"";
    }

    //! A number in short form, as "1e+308".
    static std::string shortNumber (double theValue)
    {
        std::ostringstream aStream;
        aStream << theValue;
        return aStream.str();
    }

    //! Refuses a token that reads wholly as a number (as strtod would read it)
    //! that is infinite, not a number, or larger in magnitude than the bound
    //! OCCT takes for infinite (too large for a double among them).
    void checkNumber (std::string_view theToken) const
    {
        const std::string_view aToken = theToken;
        const std::size_t anOffset = offsetOf (theToken);
        const char* aBegin = aToken.data();
        const char* anEnd  = aBegin + aToken.size();
        if (aBegin != anEnd && (*aBegin == '+' || *aBegin == '-')) {
            ++aBegin;
        }
        std::chars_format aFormat = std::chars_format::general;
        if (anEnd - aBegin > 2 && aBegin[0] == '0' && (aBegin[1] == 'x' || aBegin[1] == 'X')) {
            aBegin += 2;
            aFormat = std::chars_format::hex;
        }
        if (aBegin == anEnd || *aBegin == '+' || *aBegin == '-'
            || (aFormat == std::chars_format::general && isSmallDecimal (aBegin, anEnd))) {
            return;
        }
        double aValue = 0.;
        const std::from_chars_result aResult = std::from_chars (aBegin, anEnd, aValue, aFormat);
        if (aResult.ptr != anEnd) {
            return;
        }
        if (aResult.ec == std::errc() && !std::isfinite (aValue)) {
            throw Refusal { "the number " + quoted (aToken), anOffset, " is not finite" };
        }
        // Out of range by a negative exponent is an underflow: a finite zero.
        const char anExponent = aFormat == std::chars_format::hex ? 'p' : 'e';
        const std::string_view aDigits (aBegin, static_cast<std::size_t> (anEnd - aBegin));
        const std::size_t aMark = std::min (aDigits.find (anExponent), aDigits.find (static_cast<char> (anExponent - 32)));
        const bool isUnderflow = aMark != std::string_view::npos && aMark + 1 < aDigits.size() && aDigits[aMark + 1] == '-';
        const bool isOverflow = aResult.ec == std::errc::result_out_of_range && !isUnderflow;
        if (isOverflow || (aResult.ec == std::errc() && std::abs (aValue) > Precision::Infinite())) {
            // Meshing a curve or surface this far out runs for ever.
            const std::string aNumber = isOverflow ? quoted (aToken) : shortNumber (aToken[0] == '-' ? -aValue : aValue);
            throw Refusal { "the number " + aNumber, anOffset, " is larger in magnitude than " + shortNumber (Precision::Infinite()) };
        }
    }

    //! Whether the text from theBegin to theEnd is plain decimal digits with
    //! at most one point and an exponent, few enough that the number it reads
    //! as (if it reads as one) is well inside OCCT's bound: the common case,
    //! taken without converting it.
    static bool isSmallDecimal (const char* theBegin, const char* theEnd)
    {
        const char* aPos = theBegin;
        int aNbWholeDigits = 0;
        for (; aPos != theEnd && *aPos >= '0' && *aPos <= '9'; ++aPos) {
            ++aNbWholeDigits;
        }
        if (aPos != theEnd && *aPos == '.') {
            ++aPos;
        }
        for (; aPos != theEnd && *aPos >= '0' && *aPos <= '9'; ++aPos) {
        }
        if (aNbWholeDigits > THE_SMALL_DIGITS) {
            return false;
        }
        if (aPos == theEnd) {
            return true;
        }
        if (*aPos != 'e' && *aPos != 'E') {
            return false;
        }
        ++aPos;
        const bool isNegative = aPos != theEnd && *aPos == '-';
        if (aPos != theEnd && (*aPos == '-' || *aPos == '+')) {
            ++aPos;
        }
        int anExponent = 0;
        int aNbDigits = 0;
        for (; aPos != theEnd && *aPos >= '0' && *aPos <= '9' && aNbDigits < THE_SMALL_DIGITS; ++aPos, ++aNbDigits) {
            // Past the bound the exponent is large whatever follows (and would overflow).
            anExponent = anExponent > THE_SMALL_EXPONENT ? anExponent : anExponent * 10 + (*aPos - '0');
        }
        return aPos == theEnd && aNbDigits > 0 && (isNegative || anExponent <= THE_SMALL_EXPONENT);
    }

    std::size_t offsetOf (std::string_view theToken) const { return static_cast<std::size_t> (theToken.data() - myText.data()); }

    std::string lineOf (std::size_t theOffset) const { return lineNumber (myText, theOffset); }

    //! Whether theNumbers tokens at least follow. The tokens ahead are
    //! counted as far as a question needs, each once.
    bool hasAtLeast (double theNumbers)
    {
        while (static_cast<double> (myNbAhead) < theNumbers && myCounted < myText.size()) {
            while (myCounted < myText.size() && isSpace (myText[myCounted])) {
                ++myCounted;
            }
            if (myCounted == myText.size()) {
                break;
            }
            myLastToken = myCounted;
            ++myNbAhead;
            while (myCounted < myText.size() && !isSpace (myText[myCounted])) {
                ++myCounted;
            }
        }
        return static_cast<double> (myNbAhead) >= theNumbers;
    }

    [[noreturn]] void endOfFile() const
    {
        throw Refusal { "the file is truncated or malformed: it ends", myLastToken,
                        " in the middle of its " + std::string (mySection) + " section" };
    }

    //! The offset of the next token (the end of the text after the last one).
    std::size_t here()
    {
        while (myPos < myText.size() && isSpace (myText[myPos])) {
            ++myPos;
        }
        return myPos;
    }

    //! The next token, once it is found a sound number or no number.
    std::string_view next()
    {
        if (!hasAtLeast (1.)) {
            endOfFile();
        }
        const std::size_t aStart = here();
        while (myPos < myText.size() && !isSpace (myText[myPos])) {
            ++myPos;
        }
        --myNbAhead;
        const std::string_view aToken (myText.data() + aStart, myPos - aStart);
        checkNumber (aToken);
        return aToken;
    }

    //! Hands OCCT's reader the text up to here, a record boundary, once enough has gathered.
    void passed()
    {
        myRecordEnd = myPos;
        if (myPos - myPassed >= THE_PASS_STEP) {
            myPassed = myPos;
            if (myParallelMaker) {
                myParallelMaker->Pass (myPassed);
            } else {
                myChecked.Pass (myPassed);
            }
        }
    }

    //! An integer as OCCT reads one: it must fit in an int.
    long long integer()
    {
        const std::size_t aToken = here();
        const std::string_view aText = next();
        // A stream reads a leading plus sign too.
        const char* aBegin = aText.data() + (aText.size() > 1 && aText[0] == '+' && aText[1] != '-' ? 1 : 0);
        long long aValue = 0;
        const std::from_chars_result aResult = std::from_chars (aBegin, aText.data() + aText.size(), aValue);
        if (aResult.ptr != aText.data() + aText.size() || aResult.ec == std::errc::invalid_argument) {
            throw Refusal { quoted (aText), aToken, " is not an integer, which the " + std::string (mySection) + " section has there" };
        }
        if (aResult.ec != std::errc() || aValue < std::numeric_limits<int>::min() || aValue > std::numeric_limits<int>::max()) {
            throw Refusal { "the integer " + quoted (aText), aToken, " is out of range" };
        }
        return aValue;
    }

    //! A real as OCCT reads one: what does not read as a number is 0.
    double real()
    {
        std::string_view aText = next();
        if (aText.size() > 1 && aText[0] == '+' && aText[1] != '-') {
            aText.remove_prefix (1);
        }
        double aValue = 0.;
        const std::from_chars_result aResult = std::from_chars (aText.data(), aText.data() + aText.size(), aValue);
        return aResult.ec == std::errc() ? aValue : 0.;
    }

    //! An integer that counts something: not negative.
    long long nonNegative (const char* theWhat)
    {
        const std::size_t aToken = here();
        const long long aValue = integer();
        if (aValue < 0) {
            throw Refusal { "the " + std::string (theWhat) + " " + std::to_string (aValue), aToken, " is negative" };
        }
        return aValue;
    }

    //! A count whose entries of theSize numbers each fit in the rest.
    long long count (double theSize = 1.)
    {
        const std::size_t aToken = here();
        const long long aValue = nonNegative ("count");
        need (static_cast<double> (aValue) * theSize, aValue, aToken);
        return aValue;
    }

    void need (double theNumbers, long long theCount, std::size_t theToken)
    {
        if (!hasAtLeast (theNumbers)) {
            throw Refusal { "the count " + std::to_string (theCount), theToken, " is larger than the rest of the file can hold" };
        }
    }

    void skip (double theNumbers)
    {
        if (!hasAtLeast (theNumbers)) {
            endOfFile();
        }
        for (std::size_t i = static_cast<std::size_t> (theNumbers); i > 0; --i) {
            next();
        }
    }

    [[noreturn]] void unknown (const char* theWhat, long long theType, std::size_t theToken) const
    {
        throw Refusal { "the " + std::string (theWhat) + " type " + std::to_string (theType), theToken,
                        " is not one a B-rep file holds" };
    }

    void followSections()
    {
        // Header: everything up to the first section; the version tells the triangulation layout.
        std::string_view aHeader;
        while (hasAtLeast (1.) && aHeader != "Locations") {
            const std::size_t aToken = here();
            aHeader = next();
            if (aHeader == "Locations") {
                myPos = aToken;                        // read again as the first section
                ++myNbAhead;
            } else if (aHeader.size() >= 2 && aHeader[0] == 'V' && (aHeader[1] == '2' || aHeader[1] == '3')) {
                myHasUVPoints = aHeader[1] == '2';
                myHasNormals = aHeader[1] == '3';
            }
        }
        while (hasAtLeast (1.)) {
            passed();
            const std::size_t aToken = here();
            const std::string_view aSection = next();
            mySection = aSection;
            if (aSection == "Locations") {
                const long long aCount = count();
                for (long long i = 1; i <= aCount; ++i) {
                    location (i, aToken);
                    passed();
                }
            } else if (aSection == "Curve2ds") {
                for (long long i = count(); i > 0; --i) {
                    madeCurve (2, 0);
                    passed();
                }
            } else if (aSection == "Curves") {
                for (long long i = count(); i > 0; --i) {
                    madeCurve (3, 0);
                    passed();
                }
            } else if (aSection == "Polygon3D") {
                for (long long i = count(); i > 0; --i) {
                    const long long aNodes = count (3.);
                    const long long hasParameters = integer();
                    skip (1. + 3. * static_cast<double> (aNodes) + (hasParameters ? static_cast<double> (aNodes) : 0.));
                    passed();
                }
            } else if (aSection == "PolygonOnTriangulations") {
                for (long long i = count(); i > 0; --i) {
                    const double aNodes = static_cast<double> (count());
                    skip (aNodes);
                    const std::size_t aMark = here();
                    const std::string_view aMarkToken = next();
                    if (aMarkToken != "p") {
                        throw Refusal { quoted (aMarkToken), aMark, " stands where a polygon's \"p\" belongs" };
                    }
                    skip (1.);                         // deflection
                    if (integer() != 0) {
                        skip (aNodes);                 // parameters
                    }
                    passed();
                }
            } else if (aSection == "Surfaces") {
                for (long long i = count(); i > 0; --i) {
                    madeSurface (0);
                    passed();
                }
            } else if (aSection == "Triangulations") {
                myNbTriangulations = count();
                for (long long i = myNbTriangulations; i > 0; --i) {
                    triangulation();
                    passed();
                }
            } else if (aSection == "TShapes") {
                shapes (count());
                return;
            } else if (!hasAtLeast (1.)) {
                endOfFile();                           // cut in the middle of a section name
            } else {
                throw Refusal { "the section " + quoted (aSection), aToken, " is not one a B-rep file holds" };
            }
        }
    }

    //! Location theIndex: a transformation, or a product of powers of the
    //! locations before it, built as OCCT's reader builds it (see
    //! ModelData_BRepLocationCheck).
    void location (long long theIndex, std::size_t theSectionStart)
    {
        const std::size_t aToken = here();
        const long long aType = integer();
        std::optional<ModelData_BRepLocationCheck::Fault> aFault;
        if (aType == 1) {
            double aValues[12];
            for (double& aValue : aValues) {
                aValue = real();
            }
            aFault = myLocations.AddTransformation (aValues, aToken);
        } else if (aType == 2) {
            myLocations.StartProduct (aToken);
            for (;;) {
                const std::size_t aReference = here();
                const long long anOther = integer();
                if (anOther == 0) {
                    break;
                }
                if (anOther < 0 || anOther > myLocations.NbLocations()) {
                    throw Refusal { "the location " + std::to_string (anOther), aReference,
                                    " is not one defined before location " + std::to_string (theIndex) };
                }
                const std::size_t aPowerToken = here();
                const long long aPower = integer();
                aFault = myLocations.Multiply (static_cast<int> (anOther), static_cast<int> (aPower), aPowerToken,
                                               myPos - theSectionStart);
                if (aFault) {
                    break;
                }
            }
            if (!aFault) {
                aFault = myLocations.EndProduct();
            }
        } else {
            unknown ("location", aType, aToken);
        }
        if (aFault) {
            throw Refusal { aFault->Before, aFault->Token, aFault->After };
        }
    }

    //! The shapes section: each shape's type, its geometry as OCCT's reader
    //! reads it, its flags and its sub-shapes, which refer to shapes before
    //! it; then the shape the file holds. OCCT's reader takes a sub-shape of
    //! a location it has not read or of an unknown orientation letter as
    //! unplaced or as it comes, and reads a stretch out of step as shapes
    //! that do not exist or cannot hold each other.
    void shapes (long long theNbShapes)
    {
        for (long long i = 1; i <= theNbShapes; ++i) {
            const std::size_t aToken = here();
            const TopAbs_ShapeEnum aType = shapeType();
            shapeGeometry (aType);
            const std::size_t aFlags = here();
            const std::string_view aFlagsToken = next();
            if (aFlagsToken.size() != THE_NB_FLAGS || aFlagsToken.find_first_not_of ("01") != std::string_view::npos) {
                throw Refusal { "the flags " + quoted (aFlagsToken), aFlags, " are not the " + std::to_string (THE_NB_FLAGS)
                                                                                + " 0s and 1s a shape has there" };
            }
            while (const std::optional<TopAbs_ShapeEnum> aSubShape = shapeReference (theNbShapes)) {
                if (!canHold (aType, *aSubShape)) {
                    throw Refusal { "the " + std::string (typeName (aType)), aToken,
                                    " holds a " + std::string (typeName (*aSubShape)) + ", which it cannot hold" };
                }
            }
            myShapeTypes.push_back (aType);
            passed();
        }
        if (theNbShapes > 0) {
            shapeReference (theNbShapes);
            passed();
        }
    }

    static constexpr const char* THE_SHAPE_CODES[] = { "Co", "CS", "So", "Sh", "Fa", "Wi", "Ed", "Ve" };
    static_assert (TopAbs_COMPOUND == 0 && TopAbs_VERTEX == 7, "the codes stand in the order of TopAbs_ShapeEnum");

    static const char* typeName (TopAbs_ShapeEnum theType)
    {
        static constexpr const char* THE_NAMES[] = { "compound", "compound solid", "solid", "shell", "face", "wire", "edge", "vertex" };
        return THE_NAMES[theType];
    }

    //! Whether a shape of theType can hold one of theSubType (as TopoDS_Builder::Add allows).
    static bool canHold (TopAbs_ShapeEnum theType, TopAbs_ShapeEnum theSubType)
    {
        switch (theType) {
            case TopAbs_COMPOUND:  return true;
            case TopAbs_COMPSOLID: return theSubType == TopAbs_SOLID;
            case TopAbs_SOLID:     return theSubType == TopAbs_SHELL || theSubType == TopAbs_EDGE || theSubType == TopAbs_VERTEX;
            case TopAbs_SHELL:     return theSubType == TopAbs_FACE;
            case TopAbs_FACE:      return theSubType == TopAbs_WIRE || theSubType == TopAbs_VERTEX;
            case TopAbs_WIRE:      return theSubType == TopAbs_EDGE;
            case TopAbs_EDGE:      return theSubType == TopAbs_VERTEX;
            default:               return false;
        }
    }

    TopAbs_ShapeEnum shapeType()
    {
        const std::size_t aToken = here();
        const std::string_view aCode = next();
        for (int aType = TopAbs_COMPOUND; aType <= TopAbs_VERTEX; ++aType) {
            if (aCode == THE_SHAPE_CODES[aType]) {
                return static_cast<TopAbs_ShapeEnum> (aType);
            }
        }
        throw Refusal { "the shape type " + quoted (aCode), aToken, " is not one a B-rep file holds" };
    }

    //! A reference to a shape: the type of the shape it refers to, or none at the end of a list.
    std::optional<TopAbs_ShapeEnum> shapeReference (long long theNbShapes)
    {
        const std::size_t aToken = here();
        const std::string_view aReference = next();
        if (aReference[0] == '*') {
            return std::nullopt;
        }
        if (std::string_view ("+-ie").find (aReference[0]) == std::string_view::npos) {
            throw Refusal { "the orientation " + quoted (aReference.substr (0, 1)), aToken, " is not one of +, -, i and e" };
        }
        // Shapes are numbered from the last one written; OCCT's reader has read those numbered above theNbShapes - read.
        const std::string_view aNumber = aReference.substr (1);
        long long anIndex = 0;
        const std::from_chars_result aResult = std::from_chars (aNumber.data(), aNumber.data() + aNumber.size(), anIndex);
        const long long aNbRead = static_cast<long long> (myShapeTypes.size());
        if (aNumber.empty() || aNumber.size() > THE_LONGEST_REFERENCE || aNumber[0] == '-' || aResult.ptr != aNumber.data() + aNumber.size()
            || anIndex > theNbShapes || anIndex <= theNbShapes - aNbRead) {
            throw Refusal { "the shape " + quoted (aReference), aToken, " is not one defined before it" };
        }
        const std::size_t aLocationToken = here();
        const long long aLocation = integer();
        checkLocation (aLocation, aLocationToken);
        return myShapeTypes[static_cast<std::size_t> (theNbShapes - anIndex)];
    }

    //! A location reference: none (0) or a location of the locations section.
    void checkLocation (long long theLocation, std::size_t theToken) const
    {
        if (theLocation < 0 || theLocation > myLocations.NbLocations()) {
            throw Refusal { "the location " + std::to_string (theLocation), theToken,
                            " is not one of the file's " + std::to_string (myLocations.NbLocations()) + " locations" };
        }
    }

    //! A location reference of a shape's geometry.
    void locationReference()
    {
        const std::size_t aToken = here();
        checkLocation (integer(), aToken);
    }

    //! Skips theNumber integers.
    void integers (int theNumber)
    {
        for (int i = 0; i < theNumber; ++i) {
            integer();
        }
    }

    //! A continuity as OCCT writes it ("C0" to "C3", "CN", "G1", "G2"); theToken
    //! is where it starts, which may be in the middle of a token.
    void regularity (std::string_view theRegularity, std::size_t theToken) const
    {
        static constexpr std::string_view THE_REGULARITIES[] = { "C0", "G1", "C1", "G2", "C2", "C3", "CN" };
        if (std::find (std::begin (THE_REGULARITIES), std::end (THE_REGULARITIES), theRegularity) == std::end (THE_REGULARITIES)) {
            throw Refusal { "the continuity " + quoted (theRegularity), theToken, " is not one a B-rep file holds" };
        }
    }

    void shapeGeometry (TopAbs_ShapeEnum theType)
    {
        if (theType == TopAbs_VERTEX) {
            skip (4.);                                 // tolerance, point
            for (;;) {
                skip (1.);                             // parameter
                const std::size_t aToken = here();
                const long long aKind = integer();
                switch (aKind) {
                    case 0:  return;
                    case 1:  integers (1); break;      // on a curve
                    case 2:  integers (2); break;      // on a curve on a surface
                    case 3:  skip (1.); integers (1); break; // on a surface
                    default: unknown ("point representation", aKind, aToken);
                }
                locationReference();
            }
        }
        if (theType == TopAbs_EDGE) {
            skip (1.);                                 // tolerance
            integers (3);                              // same parameter, same range, degenerated
            for (;;) {
                const std::size_t aToken = here();
                const long long aKind = integer();
                switch (aKind) {
                    case 0:                            // end
                        return;
                    case 1:                            // curve, location, range
                        integers (1);
                        locationReference();
                        skip (2.);
                        break;
                    case 2:                            // curve on a surface, surface, location, range, ends
                    case 3: {                          // curves on a closed surface, continuity, surface, ...
                        integers (1);
                        if (aKind == 3) {
                            // OCCT writes the second curve and the continuity as one token.
                            const std::size_t aSecond = here();
                            const std::string_view aText = next();
                            const std::size_t aDigits = std::min (aText.find_first_not_of ("+-0123456789"), aText.size());
                            if (aDigits == 0) {
                                throw Refusal { quoted (aText), aSecond, " is not an integer, which the TShapes section has there" };
                            }
                            if (aDigits == aText.size()) {
                                const std::size_t aContinuity = here();
                                regularity (next(), aContinuity);
                            } else {
                                regularity (aText.substr (aDigits), aSecond);
                            }
                        }
                        integers (1);
                        locationReference();
                        skip (myHasUVPoints ? 6. : 2.);
                        break;
                    }
                    case 4: {                          // continuity between two surfaces
                        const std::size_t aContinuity = here();
                        regularity (next(), aContinuity);
                        integers (1);
                        locationReference();
                        integers (1);
                        locationReference();
                        break;
                    }
                    case 5:                            // 3D polygon, location
                        integers (1);
                        locationReference();
                        break;
                    case 6:                            // polygon on a triangulation, triangulation, location
                    case 7:                            // two polygons on a closed triangulation, ...
                        integers (aKind == 7 ? 3 : 2);
                        locationReference();
                        break;
                    default:
                        unknown ("edge representation", aKind, aToken);
                }
            }
        }
        if (theType == TopAbs_FACE) {
            integers (1);                              // natural restriction
            skip (1.);                                 // tolerance
            integers (1);                              // surface
            locationReference();
            // OCCT's reader takes the rest of the line, and then the next line
            // whole: "2" and the triangulation, or nothing.
            const std::size_t aLineEnd = lineEnd (myPos);
            skipLine();
            const std::size_t aNextEnd = aLineEnd < myText.size() ? lineEnd (aLineEnd + 1) : myText.size();
            if (hasAtLeast (1.) && here() < aNextEnd) {
                const std::size_t aToken = here();
                const std::string_view aMark = next();
                const std::size_t anIndexToken = here();
                if (aMark != "2" || anIndexToken >= aNextEnd) {
                    throw Refusal { quoted (aMark), aToken, " stands where a face's triangulation or an empty line belongs" };
                }
                const long long anIndex = integer();
                if (anIndex < 0 || anIndex > myNbTriangulations) {
                    throw Refusal { "the triangulation " + std::to_string (anIndex), anIndexToken,
                                    " is not one of the file's " + std::to_string (myNbTriangulations) + " triangulations" };
                }
                skipLine();
            }
        }
    }

    //! The offset of the end of the line that theOffset is on.
    std::size_t lineEnd (std::size_t theOffset) const
    {
        const std::size_t anEnd = myText.find ('\n', theOffset);
        return anEnd == std::string::npos ? myText.size() : anEnd;
    }

    //! Reads on past the end of the line the last token read is on, as OCCT's
    //! reader reads the rest of a line (anything but numbers out of range).
    void skipLine()
    {
        const std::size_t anEnd = lineEnd (myPos);
        while (hasAtLeast (1.) && here() < anEnd) {
            next();
        }
    }

    //! Poles of a Bezier or B-spline: each with theDimension coordinates and a weight when rational.
    void bSpline (int theDimension, bool theIsRational, long long theNbPoles, long long theNbKnots, std::size_t theToken)
    {
        const double aNumbers = static_cast<double> (theNbPoles) * (theDimension + (theIsRational ? 1 : 0))
                              + 2. * static_cast<double> (theNbKnots);
        need (aNumbers, std::max (theNbPoles, theNbKnots), theToken);
        skip (aNumbers);
    }

    void checkDepth (int theDepth, std::size_t theToken) const
    {
        if (theDepth > THE_MAX_DEPTH) {
            throw Refusal { "the basis", theToken, " is nested deeper than " + std::to_string (THE_MAX_DEPTH) + " levels" };
        }
    }

    void curve (int theDimension, int theDepth)
    {
        const std::size_t aToken = here();
        checkDepth (theDepth, aToken);
        const bool is3d = theDimension == 3;
        const long long aType = integer();
        switch (aType) {
            case 1: skip (is3d ? 6. : 4.);  return;   // line
            case 2: skip (is3d ? 13. : 7.); return;   // circle
            case 3: skip (is3d ? 14. : 8.); return;   // ellipse
            case 4: skip (is3d ? 13. : 7.); return;   // parabola
            case 5: skip (is3d ? 14. : 8.); return;   // hyperbola
            case 6: {                                  // Bezier
                const bool isRational = integer() != 0;
                const std::size_t aDegree = here();
                bSpline (theDimension, isRational, nonNegative ("degree") + 1, 0, aDegree);
                return;
            }
            case 7: {                                  // B-spline
                const bool isRational = integer() != 0;
                skip (2.);                             // periodic, degree
                const std::size_t aCounts = here();
                const long long aNbPoles = nonNegative ("count"), aNbKnots = nonNegative ("count");
                bSpline (theDimension, isRational, aNbPoles, aNbKnots, aCounts);
                return;
            }
            case 8: skip (2.); madeCurve (theDimension, theDepth + 1); return;              // trimmed
            case 9: skip (is3d ? 4. : 1.); madeCurve (theDimension, theDepth + 1); return;  // offset
            default: unknown (is3d ? "curve" : "2D curve", aType, aToken);
        }
    }

    static Refusal cannotMake (const GeometryRecord& theRecord)
    {
        const char* aWhat = theRecord.Dimension == 3 ? "the curve" : theRecord.Dimension == 2 ? "the 2D curve" : "the surface";
        return Refusal { aWhat, theRecord.First, " cannot be made from its numbers" };
    }

    //! The record from theFirst to here is to be made as OCCT will make it
    //! (see ModelData_BRepRecordMaker): now, or on the maker's threads.
    void made (int theDimension, std::size_t theFirst)
    {
        const GeometryRecord aRecord { theDimension, theFirst, myPos };
        if (myParallelMaker) {
            myParallelMaker->Add (aRecord);
        } else if (!canMake (myText, aRecord)) {
            throw cannotMake (aRecord);
        }
    }

    //! Follows a curve record; the curve is to be made.
    void madeCurve (int theDimension, int theDepth)
    {
        const std::size_t aFirst = here();
        curve (theDimension, theDepth);
        made (theDimension, aFirst);
    }

    //! Follows a surface record; the surface is to be made.
    void madeSurface (int theDepth)
    {
        const std::size_t aFirst = here();
        surface (theDepth);
        made (0, aFirst);
    }

    void surface (int theDepth)
    {
        const std::size_t aToken = here();
        checkDepth (theDepth, aToken);
        const long long aType = integer();
        switch (aType) {
            case 1: skip (12.); return;                // plane
            case 2: skip (13.); return;                // cylinder
            case 3: skip (14.); return;                // cone
            case 4: skip (13.); return;                // sphere
            case 5: skip (14.); return;                // torus
            case 6: skip (3.); madeCurve (3, theDepth + 1); return;  // linear extrusion
            case 7: skip (6.); madeCurve (3, theDepth + 1); return;  // revolution
            case 8: {                                  // Bezier
                const bool isRational = (integer() | integer()) != 0;
                const std::size_t aDegrees = here();
                const long long aUDegree = nonNegative ("degree"), aVDegree = nonNegative ("degree");
                bSpline (3, isRational, (aUDegree + 1) * (aVDegree + 1), 0, aDegrees);
                return;
            }
            case 9: {                                  // B-spline
                const bool isRational = (integer() | integer()) != 0;
                skip (4.);                             // periodic flags, degrees
                const std::size_t aCounts = here();
                const long long aNbUPoles = nonNegative ("count"), aNbVPoles = nonNegative ("count");
                const long long aNbUKnots = nonNegative ("count"), aNbVKnots = nonNegative ("count");
                const double aNbPoles = static_cast<double> (aNbUPoles) * static_cast<double> (aNbVPoles);
                const double aNumbers = aNbPoles * (isRational ? 4. : 3.) + 2. * static_cast<double> (aNbUKnots + aNbVKnots);
                need (aNumbers, std::max ({aNbUPoles, aNbVPoles, aNbUKnots, aNbVKnots}), aCounts);
                skip (aNumbers);
                return;
            }
            case 10: skip (4.); madeSurface (theDepth + 1); return;  // rectangular trimmed
            case 11: skip (1.); madeSurface (theDepth + 1); return;  // offset
            default: unknown ("surface", aType, aToken);
        }
    }

    void triangulation()
    {
        const std::size_t aToken = here();
        const long long aNbNodes = nonNegative ("count"), aNbTriangles = nonNegative ("count");
        const bool hasUV = integer() != 0;
        const bool hasNormals = myHasNormals && integer() != 0;
        skip (1.);                                     // deflection
        const double aNumbers = static_cast<double> (aNbNodes) * (3. + (hasUV ? 2. : 0.) + (hasNormals ? 3. : 0.))
                              + 3. * static_cast<double> (aNbTriangles);
        need (aNumbers, std::max (aNbNodes, aNbTriangles), aToken);
        skip (aNumbers - 3. * static_cast<double> (aNbTriangles));
        // Corners are taken as they stand wherever the triangles are drawn.
        for (long long i = 3 * aNbTriangles; i > 0; --i) {
            const std::size_t aCorner = here();
            const long long aNode = integer();
            if (aNode < 1 || aNode > aNbNodes) {
                throw Refusal { "the triangle corner " + std::to_string (aNode), aCorner,
                                " is not one of the " + std::to_string (aNbNodes) + " nodes" };
            }
        }
    }

    //! Basis curves and surfaces nest no deeper than this.
    static constexpr int THE_MAX_DEPTH = 64;
    //! The control character that closes the ASCII table.
    static constexpr unsigned char THE_DELETE = 0x7F;
    //! A shape has this many flags, one character each.
    static constexpr std::size_t THE_NB_FLAGS = 7;
    //! OCCT's reader reads a shape reference into a buffer of 255 characters.
    static constexpr std::size_t THE_LONGEST_REFERENCE = 253;
    //! Messages quote tokens up to this length whole.
    static constexpr std::size_t THE_LONGEST_QUOTE = 32;
    //! Decimals with at most this many digits before the point (and in the exponent) are taken unconverted...
    static constexpr int THE_SMALL_DIGITS = 15;
    //! ...when their exponent is at most this: such a number is below 1e95.
    static constexpr int THE_SMALL_EXPONENT = 80;
    //! OCCT's reader is handed the checked text in steps of at least this many
    //! bytes; the geometry records of a step are made together.
    static constexpr std::size_t THE_PASS_STEP = 4096;

    const std::string&            myText;
    CheckedText&                  myChecked;
    std::unique_ptr<ParallelRecordMaker> myParallelMaker; //!< makes records on threads of its own, or none
    std::size_t                   myCounted = 0;       //!< offset up to which tokens are counted
    std::size_t                   myNbAhead = 0;       //!< tokens counted but not read
    std::size_t                   myLastToken = 0;     //!< offset of the last token counted
    std::size_t                   myPos = 0;           //!< offset where reading goes on
    std::size_t                   myPassed = 0;        //!< offset up to which OCCT's reader has the text
    std::size_t                   myRecordEnd = 0;     //!< offset where the last record or section name ends
    std::string_view              mySection = "header";
    ModelData_BRepLocationCheck   myLocations;         //!< the locations section as OCCT's reader builds it
    bool                          myHasUVPoints = false; //!< edges give the ends of their curves on faces (version 2 only)
    bool                          myHasNormals = false;  //!< triangulations may have normals (version 3)
    long long                     myNbTriangulations = 0;
    std::vector<TopAbs_ShapeEnum> myShapeTypes;        //!< of the shapes read, in the order OCCT's reader numbers them
};

//! Whether theSurfaceLocation.Predivided (theEdgeLocation) is theLocation, as
//! BRep_Tool compares the place of an edge's curve or polygon on a face with
//! the face's, but without making the quotient where the surface is not placed
//! itself (the common case): the quotient is then the edge's location
//! inverted, its chain of items reversed with opposite powers.
bool isPlacedAs (const TopLoc_Location& theLocation, const TopLoc_Location& theSurfaceLocation, const TopLoc_Location& theEdgeLocation)
{
    constexpr int THE_MAX_ITEMS = 16;                  //!< longer chains are compared as BRep_Tool does
    const TopLoc_Location* anItems[THE_MAX_ITEMS];
    int aNbItems = 0;
    for (const TopLoc_Location* anItem = &theEdgeLocation; !anItem->IsIdentity(); anItem = &anItem->NextLocation()) {
        if (aNbItems == THE_MAX_ITEMS || !theSurfaceLocation.IsIdentity()) {
            return theSurfaceLocation.Predivided (theEdgeLocation) == theLocation;
        }
        anItems[aNbItems++] = anItem;
    }
    if (!theSurfaceLocation.IsIdentity()) {
        return theSurfaceLocation == theLocation;
    }
    const TopLoc_Location* anOther = &theLocation;
    for (int i = aNbItems - 1; i >= 0; --i, anOther = &anOther->NextLocation()) {
        if (anOther->IsIdentity() || anOther->FirstDatum() != anItems[i]->FirstDatum()
            || anOther->FirstPower() != -anItems[i]->FirstPower()) {
            return false;
        }
    }
    return anOther->IsIdentity();
}

//! Whether BRep_Tool::CurveOnSurface finds a curve of the edge (oriented as
//! on the face) on theSurface placed at theLocation, without making it: the
//! edge holds one, or the surface is a plane (trimmed or not) and the edge has
//! a 3D curve, which BRep_Tool projects onto the plane (which takes long).
bool hasCurveOnSurface (const TopoDS_Edge& theEdge, const Handle(Geom_Surface)& theSurface, const TopLoc_Location& theLocation)
{
    const Handle(BRep_TEdge) aTEdge = Handle(BRep_TEdge)::DownCast (theEdge.TShape());
    if (aTEdge.IsNull()) {
        return false;
    }
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->Curves()); anIt.More(); anIt.Next()) {
        const Handle(BRep_CurveRepresentation)& aCurve = anIt.Value();
        if (aCurve->IsCurveOnSurface() && aCurve->Surface() == theSurface
            && isPlacedAs (aCurve->Location(), theLocation, theEdge.Location())) {
            const bool isSecond = aCurve->IsCurveOnClosedSurface() && theEdge.Orientation() == TopAbs_REVERSED;
            return !(isSecond ? aCurve->PCurve2() : aCurve->PCurve()).IsNull();
        }
    }
    const Handle(Geom_RectangularTrimmedSurface) aTrimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast (theSurface);
    const Handle(Geom_Surface)& aBasis = aTrimmed.IsNull() ? theSurface : aTrimmed->BasisSurface();
    TopLoc_Location aCurveLocation;
    double aFirst = 0., aLast = 0.;
    return aBasis->IsKind (STANDARD_TYPE (Geom_Plane)) && !BRep_Tool::Curve (theEdge, aCurveLocation, aFirst, aLast).IsNull();
}

//! The polygon of the edge on theTriangulation placed at theLocation, as
//! BRep_Tool::PolygonOnTriangulation finds it, or a null one.
Handle(Poly_PolygonOnTriangulation) polygonOnTriangulation (const TopoDS_Edge&                theEdge,
                                                            const Handle(Poly_Triangulation)& theTriangulation,
                                                            const TopLoc_Location&            theLocation)
{
    const Handle(BRep_TEdge) aTEdge = Handle(BRep_TEdge)::DownCast (theEdge.TShape());
    if (aTEdge.IsNull()) {
        return Handle(Poly_PolygonOnTriangulation)();
    }
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->Curves()); anIt.More(); anIt.Next()) {
        const Handle(BRep_CurveRepresentation)& aPolygon = anIt.Value();
        if (aPolygon->IsPolygonOnTriangulation() && aPolygon->Triangulation() == theTriangulation
            && isPlacedAs (aPolygon->Location(), theLocation, theEdge.Location())) {
            const bool isSecond = aPolygon->IsPolygonOnClosedTriangulation() && theEdge.Orientation() == TopAbs_REVERSED;
            return isSecond ? aPolygon->PolygonOnTriangulation2() : aPolygon->PolygonOnTriangulation();
        }
    }
    return Handle(Poly_PolygonOnTriangulation)();
}

//! The faces of theFaces as they stand in their own shapes, each once (with
//! either orientation): a face placed elsewhere holds the same curves and
//! polygons, and its edges' locations are their own then, which makes finding
//! those cheap.
std::vector<TopoDS_Face> ownFaces (const TopTools_IndexedMapOfShape& theFaces)
{
    std::vector<TopoDS_Face> anOwnFaces;
    TopTools_MapOfOrientedShape aSeen;
    for (int i = 1; i <= theFaces.Extent(); ++i) {
        const TopoDS_Face aFace = TopoDS::Face (theFaces (i).Located (TopLoc_Location()));
        if (aSeen.Add (aFace)) {
            anOwnFaces.push_back (aFace);
        }
    }
    return anOwnFaces;
}

//! What is wrong with a face OCCT's reader made, or an empty text: an edge
//! with no curve on the face's surface (OCCT's mesher crashes on one), which a
//! shapes section read out of step leaves behind, or an edge polygon whose
//! nodes are not nodes of the face's triangulation (drawn as they stand).
std::string faceProblem (const TopoDS_Face& theFace)
{
    TopLoc_Location aSurfaceLocation, aLocation;
    const Handle(Geom_Surface)& aSurface = BRep_Tool::Surface (theFace, aSurfaceLocation);
    const Handle(Poly_Triangulation)& aTri = BRep_Tool::Triangulation (theFace, aLocation);
    for (TopExp_Explorer anEdges (theFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges.Current());
        const TopoDS_Edge anEdgeOnFace = theFace.Orientation() == TopAbs_REVERSED ? TopoDS::Edge (anEdge.Reversed()) : anEdge;
        if (!aSurface.IsNull() && !hasCurveOnSurface (anEdgeOnFace, aSurface, aSurfaceLocation)) {
            return "an edge of a face has no curve on the face's surface (the shapes are malformed)";
        }
        if (aTri.IsNull()) {
            continue;
        }
        // The polygon is placed as the face's triangulation is.
        const Handle(Poly_PolygonOnTriangulation) aPolygon = polygonOnTriangulation (anEdge, aTri, aLocation);
        if (aPolygon.IsNull()) {
            continue;
        }
        for (int aNode = 1; aNode <= aPolygon->NbNodes(); ++aNode) {
            const int anIndex = aPolygon->Node (aNode);
            if (anIndex < 1 || anIndex > aTri->NbNodes()) {
                return "an edge's polygon refers to node " + std::to_string (anIndex) + " of a triangulation of "
                     + std::to_string (aTri->NbNodes()) + " nodes";
            }
        }
    }
    return std::string();
}

//! The line of theText where the shapes section's record theIndex (from 1)
//! starts, or "?" when the text has none such. Each record starts with the
//! two letters of its kind, which no other token of the section reads as.
std::string shapeRecordLine (const std::string& theText, int theIndex)
{
    static const char* const THE_KINDS[] = { "Ve", "Ed", "Wi", "Fa", "Sh", "So", "CS", "Co" };
    const auto isSpace = [] (char theChar) { return theChar == ' ' || (theChar >= '\t' && theChar <= '\r'); };
    std::size_t aPos = theText.find ("TShapes");
    for (int aRecord = 0; aPos < theText.size();) {
        if (isSpace (theText[aPos])) {
            ++aPos;
            continue;
        }
        std::size_t anEnd = aPos;
        while (anEnd < theText.size() && !isSpace (theText[anEnd])) {
            ++anEnd;
        }
        const std::string_view aToken (theText.data() + aPos, anEnd - aPos);
        if (std::find (std::begin (THE_KINDS), std::end (THE_KINDS), aToken) != std::end (THE_KINDS) && ++aRecord == theIndex) {
            return lineNumber (theText, aPos);
        }
        aPos = anEnd;
    }
    return "?";
}

//! OCCT's reader converts the numbers of a text with a converter that keeps
//! state of its own and is safe on one thread at a time: reads of the process
//! take turns in OCCT's reader. The check (and its record makers) converts
//! numbers itself and never takes this mutex, so that OCCT's reader, which
//! waits for the check's text while it holds it, gets the text in time.
std::mutex& occtTextMutex()
{
    static std::mutex THE_MUTEX;
    return THE_MUTEX;
}

//! Files up to this size are checked before OCCT's reader starts rather than alongside it.
constexpr std::size_t THE_SMALL_FILE = 65536;
//! The check of a larger file makes its geometry records on up to this many threads of its own.
constexpr unsigned THE_MAX_MAKING_THREADS = 3;

std::string fileStem (const std::string& thePath)
{
    const std::size_t aSlash = thePath.find_last_of ('/');
    std::string aName = aSlash == std::string::npos ? thePath : thePath.substr (aSlash + 1);
    const std::size_t aDot = aName.find_last_of ('.');
    if (aDot != std::string::npos && aDot > 0) {
        aName.erase (aDot);
    }
    return aName;
}

//! The shape of the B-rep file at thePath, checked; failures are told after thePrefix.
TopoDS_Shape readShape (const std::string& thePath, const std::string& thePrefix)
{
    std::error_code aStatusError;
    // The path's bytes as they are: the file system's names need not be UTF-8.
    if (!std::filesystem::is_regular_file (std::filesystem::path (thePath), aStatusError)) {
        throw Base_Exception (thePrefix + ": no such file");
    }
    std::ifstream aFile (thePath, std::ios::in | std::ios::binary);
    if (!aFile) {
        throw Base_Exception (thePrefix + ": the file cannot be opened");
    }
    std::string aText;
    std::error_code aSizeError;
    const std::uintmax_t aSize = std::filesystem::file_size (std::filesystem::path (thePath), aSizeError);
    if (!aSizeError && aSize < aText.max_size()) {
        aText.resize (static_cast<std::size_t> (aSize));
        aFile.read (aText.data(), static_cast<std::streamsize> (aText.size()));
        aText.resize (static_cast<std::size_t> (aFile.gcount()));
    }
    if (!aFile.bad()) {
        aFile.clear();                                 // the rest, if the file has grown
        aText.append (std::istreambuf_iterator<char> (aFile), std::istreambuf_iterator<char>());
    }
    if (aFile.bad()) {
        throw Base_Exception (thePrefix + ": the file cannot be read");
    }
    if (aText.empty()) {
        throw Base_Exception (thePrefix + ": the file is empty");
    }

    // The check runs alongside OCCT's reader, which only gets the text the check
    // has passed; a small file is checked first, which takes less than a thread.
    CheckedText aChecked (aText);
    const bool isSmall = aText.size() <= THE_SMALL_FILE;
    // Two threads read and follow the text; asking how many cores there are takes long.
    static const unsigned THE_NB_CORES = std::thread::hardware_concurrency();
    unsigned aNbMakingThreads = isSmall ? 0 : std::min (THE_MAX_MAKING_THREADS, THE_NB_CORES > 3 ? THE_NB_CORES - 2 : 1);
    const auto aCheckText = [&] {
        std::string aProblem;
        try {
            aProblem = BRepTextCheck (aText, aChecked, aNbMakingThreads).Problem();
        } catch (...) {
            aChecked.Finish (false);
            throw;
        }
        aChecked.Finish (aProblem.empty());
        return aProblem;
    };
    std::future<std::string> aCheck;
    if (!isSmall) {
        try {
            aCheck = std::async (std::launch::async, aCheckText);
        } catch (const std::system_error&) {
            aNbMakingThreads = 0;                      // no thread to be had: checked first after all
        }
    }
    if (!aCheck.valid()) {
        aCheck = std::async (std::launch::deferred, aCheckText);
        aCheck.wait();                                 // runs the check here
    }

    // OCCT's reader loops for ever on a stream that has failed (a truncated
    // file, an integer too long for its type): this one throws instead.
    std::istream aStream (&aChecked);
    aStream.imbue (ownLocale());
    aStream.exceptions (std::ios::failbit | std::ios::badbit);
    TopoDS_Shape aShape;
    std::string aReadProblem;
    // As BRepTools::Read reads, keeping the shapes by their records for the messages.
    const BRep_Builder aBuilder;
    BRepTools_ShapeSet aShapeSet (aBuilder);
    try {
        const std::lock_guard<std::mutex> aTextLock (occtTextMutex());
        aShapeSet.Read (aStream);
        aShapeSet.Read (aShape, aStream);
    } catch (const std::ios_base::failure&) {
        aReadProblem = "the file is truncated or malformed at line " + lineNumber (aText, aChecked.Offset());
    } catch (const Standard_OutOfMemory&) {
        aReadProblem = THE_NO_MEMORY;
    } catch (const Standard_Failure&) {
        // OCCT's own words name its classes, not the file.
        aReadProblem = "its shapes cannot be built from what it holds up to line " + lineNumber (aText, aChecked.Offset());
    } catch (const std::bad_alloc&) {
        aReadProblem = THE_NO_MEMORY;
    }
    // What the check refuses comes first: OCCT's reader stopped where the check did.
    std::string aProblem = aCheck.get();
    if (aProblem.empty()) {
        aProblem = aReadProblem;
    }
    if (!aProblem.empty()) {
        throw Base_Exception (thePrefix + ": " + aProblem);
    }
    if (aShape.IsNull()) {
        throw Base_Exception (thePrefix + ": no B-rep shape in the file");
    }
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (aShape, TopAbs_FACE, aFaces);
    std::string aShapeProblem;
    const std::vector<TopoDS_Face> anOwnFaces = ownFaces (aFaces);
    ModelData_BRepParallelCheck::FirstFault (anOwnFaces.size(), [&anOwnFaces] (std::size_t theIndex, std::string& theProblem) {
        theProblem = faceProblem (anOwnFaces[theIndex]);
        return !theProblem.empty();
    }, aShapeProblem);
    if (aShapeProblem.empty()) {
        aShapeProblem = ModelData_BRepPCurveCheck::Problem (aShape, aFaces);
    }
    if (aShapeProblem.empty()) {
        std::string anEdgeProblem;
        const TopoDS_Edge anEdge = ModelData_BRepEdgeCheck::Problem (aShape, aFaces, anEdgeProblem);
        if (!anEdge.IsNull()) {
            aShapeProblem = "the edge at line " + shapeRecordLine (aText, aShapeSet.Index (anEdge.Located (TopLoc_Location()))) + " "
                          + anEdgeProblem;
        }
    }
    if (!aShapeProblem.empty()) {
        throw Base_Exception (thePrefix + ": " + aShapeProblem);
    }
    return aShape;
}

}

ModelData_Model ModelData_BRepReader::Convert (const TopoDS_Shape& theShape, const Base_UTF16String& theName)
{
    ModelData_Model aModel (theName);
    if (theShape.IsNull()) {
        return aModel;
    }
    ShapeConverter aConverter;
    if (theShape.ShapeType() == TopAbs_COMPOUND) {
        // The root keeps the compound's own location on its children, so it needs no instance.
        ModelData_Assembly aRoot (theName);
        aConverter.Fill (aRoot, theShape);
        aModel.AddRoot (aRoot);
    } else {
        ModelData_Part aPart (ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (theShape)), theName);
        aModel.AddRoot (aPart);
    }
    return aModel;
}

ModelData_Model ModelData_BRepReader::Read (const Base_UTF16String& thePath)
{
    return Read (thePath.ToUTF8());
}

ModelData_Model ModelData_BRepReader::Read (const char* thePath)
{
    return Read (std::string (thePath ? thePath : ""));
}

ModelData_Model ModelData_BRepReader::Read (const std::string& thePath)
{
    const std::string aPrefix = "ModelData_BRepReader: cannot read \"" + thePath + "\"";
    try {
        return Convert (readShape (thePath, aPrefix), Base_UTF16String (fileStem (thePath)));
    } catch (const std::bad_alloc&) {
        throw Base_Exception (aPrefix + ": " + THE_NO_MEMORY);
    } catch (const Standard_OutOfMemory&) {
        throw Base_Exception (aPrefix + ": " + THE_NO_MEMORY);
    }
}

}
